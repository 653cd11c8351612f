// One product of the store's catalog.
#pragma once

#include "engine/json/JsonFwd.h"

#include <string>

namespace larkspur
{

class IapProduct
{
public:
    IapProduct(std::string productId, const engine::Json& entry);

    const std::string& productId() const { return mProductId; }
    // As the player sees it, with its currency.
    const std::string& price() const { return mPrice; }
    const std::string& title() const { return mTitle; }
    const std::string& description() const { return mDescription; }
    const std::string& originalJson() const { return mOriginalJson; }
    engine::Json generateOriginalJsonData() const;
    // Such as "7 days trial,Then $1/month"; empty for a product that is no subscription.
    std::string subscriptionDetail() const;

private:
    struct Period
    {
        int unit = 0; // day, week, month, year
        int numberOfUnits = 0;
    };

    static int unitToIndex(char letter);
    Period ReadPeriod(const engine::Json& entry, const char* member) const;

    std::string mDescription;
    std::string mPrice;
    std::string mTitle;
    std::string mProductId;
    std::string mOriginalJson;
    Period mFreeTrialPeriod;
    Period mSubscriptionPeriod;
};

} // namespace larkspur

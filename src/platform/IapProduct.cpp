/*
 * Reads a catalog entry once, in the constructor, into texts and two periods, from which
 * subscriptionDetail later builds the line for the player. Absent or malformed members do not
 * fail: texts get a placeholder and periods a count of zero, which means "none".
 */
#include "platform/IapProduct.h"

#include "core/Prelude.h"
#include "engine/json/Json.h"
#include "engine/system/SystemInfo.h"

#include <array>

namespace larkspur
{
namespace
{

constexpr int kWeek = 1;
// Both tables are indexed by Period::unit, so their order must match unitToIndex.
constexpr std::array kEnglishUnits{"day", "week", "month", "year"};
constexpr std::array kChineseUnits{"天", "周", "月", "年"};

std::string ReadText(const Json& entry, const char* member)
{
    return entry.contains(member) ? JsonText(entry[member]) : "Not configured";
}

} // namespace

// The members are initialised in the order of their declaration. mProductId must stay declared
// before the periods, because ReadPeriod names it in its warning.
IapProduct::IapProduct(std::string productId, const Json& entry)
    : mDescription(ReadText(entry, "description")), mPrice(ReadText(entry, "price")), mTitle(ReadText(entry, "title")),
      mProductId(std::move(productId)), mOriginalJson(WriteJson(entry)),
      mFreeTrialPeriod(ReadPeriod(entry, "freeTrialPeriod")),
      mSubscriptionPeriod(ReadPeriod(entry, "subscriptionPeriod"))
{
}

Json IapProduct::generateOriginalJsonData() const
{
    return ParseJson(mOriginalJson);
}

std::string IapProduct::subscriptionDetail() const
{
    if (mSubscriptionPeriod.numberOfUnits == 0)
        return {};

    const bool chinese = IsSystemLanguageChinese();
    const auto& units = chinese ? kChineseUnits : kEnglishUnits;
    // A unit of days is priced by the week: "P7D" has unit 0, which is raised to 1 and gives
    // "$1/week".
    const std::string rate = fmt::format("{}/{}", mPrice, units[std::max(mSubscriptionPeriod.unit, kWeek)]);
    const auto [trialUnit, trialCount] = mFreeTrialPeriod;
    if (trialCount == 0)
        return rate;
    return chinese ? fmt::format("{}{}试用,后续 {}", trialCount, units[trialUnit], rate)
                   : fmt::format("{} {}s trial,Then {}", trialCount, units[trialUnit], rate);
}

int IapProduct::unitToIndex(char letter)
{
    constexpr std::string_view kLetters = "dwm"; // any other letter is a year
    // A letter that is not found yields npos, which min cuts to 3, the index of the year.
    return static_cast<int>(std::min(kLetters.find(letter), kLetters.size()));
}

// A period is "P", one digit and a unit letter.
IapProduct::Period IapProduct::ReadPeriod(const Json& entry, const char* member) const
{
    if (!entry.contains(member))
        return {};

    // Lower case lets "P1M" and "p1m" both give unit 2 and count 1.
    const std::string text = ToLower(JsonText(entry[member]));
    if (text.size() == 3 && text[0] == 'p' && text[1] >= '0' && text[1] <= '9' && text[2] >= 'a' && text[2] <= 'z')
        return {unitToIndex(text[2]), text[1] - '0'};

    LogWarning("The {} of the product {} is malformed: {}", member, mProductId, WriteJson(entry[member]));
    return {};
}

} // namespace larkspur

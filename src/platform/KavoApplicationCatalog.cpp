// The product catalog and the record of what was bought.
#include "platform/KavoApplication.h"

#include "engine/base/Files.h"
#include "engine/json/Json.h"
#include "engine/storage/Store.h"

#include <filesystem>

namespace larkspur
{
namespace
{

// A catalog is a JSON object keyed by product id.
std::optional<Json> ParseCatalog(const std::optional<std::string>& text)
{
    std::optional<Json> catalog = text ? TryParseJson(*text) : std::nullopt;
    return catalog && catalog->is_object() ? catalog : std::nullopt;
}

bool ListSameProducts(const Json& merged, const Json& packaged)
{
    for (const auto& product : packaged.items())
        if (!merged.contains(product.key()))
            return false;
    return merged.size() == packaged.size();
}

} // namespace

bool KavoApplication::IapHasPurchased(const std::string& productIdentifier) const
{
    return Store::GetInt(productIdentifier) == 1;
}

void KavoApplication::SaveAsPurchased(const std::string& productIdentifier)
{
    Store::SetInt(productIdentifier, 1);
    Store::Save();
}

std::string KavoApplication::ChannelProfilePath() const
{
    const std::string folder = DataPath("ChannelProfile");
    std::error_code ignored; // writing into it reports the failure
    std::filesystem::create_directories(folder, ignored);
    return folder;
}

std::string KavoApplication::netIapProductInfoFilePath() const
{
    return ChannelProfilePath() + "/productInfo.json";
}

std::optional<std::string> KavoApplication::localIapProductInfoJson()
{
    const auto text =
        ReadFile(StreamingAssetsPath(fmt::format("ChannelProfile/{}/productInfo.json", EnumName(channel()))));
    return text && !text->empty() ? text : std::nullopt;
}

void KavoApplication::verifyNetIapProductInfo()
{
    const std::string path = netIapProductInfoFilePath();
    if (!FileExists(path))
        return;

    const std::optional<Json> merged = ParseCatalog(ReadFile(path));
    const std::optional<Json> packaged = ParseCatalog(localIapProductInfoJson());
    std::error_code ignored;
    if (!merged || !packaged || !ListSameProducts(*merged, *packaged))
        std::filesystem::remove(path, ignored);
}

const std::vector<IapProduct>& KavoApplication::IapProdcuts()
{
    if (!std::exchange(mIapProdcutDirty, false))
        return mIapProdcuts;

    mIapProdcuts.clear();
    verifyNetIapProductInfo();
    std::optional<std::string> text = ReadFile(netIapProductInfoFilePath());
    if (!text)
        text = localIapProductInfoJson();

    if (const std::optional<Json> catalog = ParseCatalog(text))
    {
        for (const auto& product : catalog->items())
            mIapProdcuts.emplace_back(product.key(), product.value());
    }
    else if (text)
        LogError("The product catalog of the channel {} is not a JSON object", EnumName(channel()));
    else
        LogError("StreamingAssets/ChannelProfile 中 【{0}】 的渠道信息缺失，请检查！", EnumName(channel()));
    return mIapProdcuts;
}

const std::map<std::string, IapProduct>& KavoApplication::IapProdcutsMap()
{
    if (std::exchange(mIapProdcutMapDirty, false))
    {
        mIapProdcutsMap.clear();
        for (const IapProduct& product : IapProdcuts())
            mIapProdcutsMap.emplace(product.productId(), product);
    }
    return mIapProdcutsMap;
}

void KavoApplication::callback_updateProductIdentifiers(const std::string& storeCatalog)
{
    LogInfo("NAV-callback_updateProductIdentifiers =>{}", storeCatalog);
    const std::optional<Json> live = ParseCatalog(storeCatalog);
    std::optional<Json> merged = ParseCatalog(localIapProductInfoJson());
    if (!live || !merged)
    {
        LogWarning("Passing over the store's prices: the {} catalog is not a JSON object",
                   live ? "packaged" : "store's");
        return;
    }

    for (auto& product : merged->items())
        if (live->contains(product.key()))
            product.value() = live->at(product.key());
    if (!WriteFileAtomically(netIapProductInfoFilePath(), WriteJson(*merged)))
        return;

    mIapProdcutDirty = true;
    mIapProdcutMapDirty = true;
    onIapProductUpdated();
}

} // namespace larkspur

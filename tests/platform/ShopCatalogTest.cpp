/*
 * Boots the standalone application and checks that its product map lists both product ids, EN_GP
 * and EN_iOS, of each row in the two shop tables.
 */
#include "data/tables/DiscountShopTemplate.h"
#include "data/tables/ToolShopTemplate.h"
#include "platform/KavoApplicationStandaloneImp.h"
#include "platform/PlatformTest.h"

namespace larkspur
{
namespace
{

using ShopCatalogTest = PlatformTest;

TEST_F(ShopCatalogTest, ThePackagedCatalogHoldsEveryProductOfTheShops)
{
    const auto& catalog = Boot<KavoApplicationStandaloneImp>().IapProdcutsMap();
    const auto expectListed = [&](const auto& table) {
        // An empty table would let the loop below pass without checking anything.
        EXPECT_GT(table.size(), 0u);
        for (const auto& [key, row] : table)
            EXPECT_TRUE(catalog.contains(row->EN_GP_ProductId) && catalog.contains(row->EN_iOS_ProductId)) << key;
    };
    expectListed(DiscountShopTemplate::Dic());
    expectListed(ToolShopTemplate::Dic());
}

} // namespace
} // namespace larkspur

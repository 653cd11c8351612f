/*
 * Tests buying, restoring, the waiting overlay and the product catalog, with the scripted SDK in
 * the part of the store. A request goes out through the application, the answer comes back as a
 * named callback with a text payload, and the result reaches both the caller and the saved data.
 * The tests boot again on the same folder to see what was kept. Parts of a payload are joined by
 * #%#.
 */
#include "engine/graphics/CanvasGroup.h"
#include "engine/graphics/Screen.h"
#include "engine/json/Json.h"
#include "engine/time/Time.h"
#include "platform/PlatformTest.h"
#include "platform/WaittingDialog.h"

namespace larkspur
{
namespace
{

using testing::ElementsAre;
using testing::IsEmpty;

class PurchasesTest : public PlatformTest
{
protected:
    // Writes each result as one line, such as "true a receipt-of-a". A failed purchase has no
    // receipt, so its line ends in a space.
    KavoApplication::PurchaseCallback RecordPurchase()
    {
        return {kUnowned, [this](bool ok, const std::string& id, const std::string& receipt) {
                    mResults.push_back(fmt::format("{} {} {}", ok, id, receipt));
                }};
    }

    void Restore()
    {
        App().IapRestore({kUnowned, [this](const auto& ids, const auto& receipts) {
                              mResults.push_back(Join(ids, ",") + " " + Join(receipts, ","));
                          }});
        // Long enough for the scripted answers, including those that a test has delayed by 0.1
        // seconds.
        Wait(1);
    }

    // Starts a run whose packaged catalog is this text.
    void BootWithCatalog(const std::string& catalog)
    {
        mConfig.resourceDir = mResources.Path();
        NewRun();
        // Written between the start of the run and the creation of the application, which reads
        // the catalog as it starts.
        WriteFileAtomically(StreamingAssetsPath("ChannelProfile/direct/productInfo.json"), catalog);
        CreateApp();
    }

    // The list gives the order and the map gives the price, so one result checks both.
    std::vector<std::string> Prices()
    {
        std::vector<std::string> prices;
        for (const IapProduct& product : App().IapProdcuts())
            prices.push_back(product.productId() + " " + App().IapProdcutsMap().at(product.productId()).price());
        return prices;
    }

    std::vector<std::string> mResults;
    TemporaryFolder mResources;
};

TEST_F(PurchasesTest, APurchaseIsRememberedOnlyWhenItSucceedsAndItsReceiptIsNotLogged)
{
    Boot().IapBuy("a", RecordPurchase());
    EXPECT_TRUE(IsShown("WaittingDialog"));
    Wait(1);
    // The purchase is already settled, so this repeated answer is logged under the same product
    // but does not call back again.
    AnswerNow("callback_completeTransaction", "receipt-again");
    Sdk().storeSucceeds = false;
    App().IapBuy("b", RecordPurchase());
    Wait(1);
    EXPECT_FALSE(IsShown("WaittingDialog"));
    EXPECT_THAT(mResults, ElementsAre("true a receipt-of-a", "false b "));
    EXPECT_EQ(CountMessages("NAV-callback_completeTransaction: [a]"), 2u);
    EXPECT_EQ(CountMessages("receipt-"), 0u);

    Boot();
    EXPECT_TRUE(App().IapHasPurchased("a"));
    EXPECT_FALSE(App().IapHasPurchased("b"));
}

TEST_F(PurchasesTest, APurchaseStartedFromTheCallbackOfAnotherGetsItsAnswer)
{
    // The first purchase has to be put away before its callback runs. Cleared afterwards, it would
    // take the second one with it, and b would get no answer.
    Boot().IapBuy("a", {kUnowned, [this](bool, auto&, auto&) { App().IapBuy("b", RecordPurchase()); }});
    Wait(2);
    EXPECT_THAT(mResults, ElementsAre("true b receipt-of-b"));
}

TEST_F(PurchasesTest, AnAnswerThatNothingAskedForCreditsNothing)
{
    Boot().onIapPurchased.Add(RecordPurchase());
    // No purchase is open, so there is no product to credit: listeners are not told, and the log
    // notes it.
    AnswerNow("callback_completeTransaction", "receipt-of-nothing");
    EXPECT_THAT(mResults, IsEmpty());
    EXPECT_FALSE(Store::HasKey(""));
    EXPECT_EQ(CountMessages("nothing asked for"), 1u);
}

TEST_F(PurchasesTest, ARestoreReportsWellFormedAnswersInOrderAndNothingWhenItFails)
{
    Boot();
    Sdk().ownedProducts = {"b", "a"};
    // An answer without the separator has no product id. It is dropped and does not disturb the
    // two good ones.
    Sdk().Answer("callback_restoreTransaction", "receipt-alone", 0.1);
    Restore();
    EXPECT_TRUE(App().IapHasPurchased("a") && App().IapHasPurchased("b"));
    EXPECT_FALSE(Store::HasKey("receipt-alone"));

    Sdk().storeSucceeds = false;
    // This answer is well formed, but the restore as a whole fails. The result is two empty lists,
    // which the recorder turns into a single space.
    Sdk().Answer("callback_restoreTransaction", "c#%#receipt-of-c", 0.1);
    Restore();
    EXPECT_THAT(mResults, ElementsAre("b,a receipt-of-b,receipt-of-a", " "));
    EXPECT_EQ(CountMessages("receipt-"), 0u);
}

TEST_F(PurchasesTest, TheOverlayStopsTapsAndFadesOnUnscaledTime)
{
    Boot();
    // With the scale at 0, scaled time stands still, so a fade that depended on it would not end.
    Time::SetScale(0);
    // Hiding an overlay that was not shown must do no harm.
    WaittingDialog::Hide();
    WaittingDialog::Show();
    const Handle<GameObject> overlay = Get("WaittingDialog");
    // Both far corners and the middle are tried, since the overlay has to catch taps over the
    // whole screen.
    for (const Vec2 point : {Vec2(1), Screen::Size() / 2.0f, Screen::Size() - 1.0f})
        EXPECT_TRUE(Handle(Raycast(point))->IsWithin(*overlay));

    Wait(0.2);
    WaittingDialog::Hide();
    Wait(0.2);
    // Comes 0.2 seconds into the fade-out, which is not finished by then. The overlay has to turn
    // back to full strength, and the earlier hide must not remove it later.
    WaittingDialog::Show();
    Wait(0.35);
    EXPECT_EQ(overlay->Get<CanvasGroup>().Alpha(), 1);

    WaittingDialog::Hide();
    Wait(0.35);
    EXPECT_FALSE(IsShown("WaittingDialog"));
}

TEST_F(PurchasesTest, TheStoresPricesOverlayThePackagedCatalogUntilThatChanges)
{
    const std::string packaged = R"({"b": {"price": "$1"}, "a": {"price": "$2"}})";
    BootWithCatalog(packaged);
    // The ids go out in the order of the file, not sorted, with a separator after the last one
    // too.
    EXPECT_THAT(Sdk().TakeCalls(), testing::Contains(ScriptedSdk::RecordedCall{"SyncNetIapProducts", {"b#%#a#%#"}}));
    EXPECT_THAT(Prices(), ElementsAre("b $1", "a $2"));

    // The store may change the price of a packaged product but not add one, so c is dropped. The
    // unreadable answer that follows leaves the earlier prices alone.
    AnswerNow("callback_updateProductIdentifiers", R"({"c": {"price": "€9"}, "a": {"price": "€3"}})");
    AnswerNow("callback_updateProductIdentifiers", "[not a catalog");
    EXPECT_THAT(Prices(), ElementsAre("b $1", "a €3"));
    BootWithCatalog(packaged);
    EXPECT_THAT(Prices(), ElementsAre("b $1", "a €3"));

    // A changed catalog throws away the saved prices, so a is back at its packaged price and the
    // file is gone.
    BootWithCatalog(R"({"d": {}, "a": {"price": "$2"}})");
    EXPECT_THAT(Prices(), ElementsAre("d Not configured", "a $2"));
    EXPECT_FALSE(FileExists(App().netIapProductInfoFilePath()));
}

TEST_F(PurchasesTest, AMissingOrMalformedCatalogIsLoggedAndEmpty)
{
    for (const auto& [catalog, error] :
         {std::pair("", "【direct】"), {"{", "not a JSON object"}, {"[1]", "not a JSON object"}})
    {
        BootWithCatalog(catalog);
        ExpectError(error);
        // The store's answer cannot add products here either, so the list stays empty.
        AnswerNow("callback_updateProductIdentifiers", R"({"a": {}})");
        EXPECT_THAT(Prices(), IsEmpty());
    }
}

TEST_F(PurchasesTest, DescribesSubscriptions)
{
    // A trial of zero days is left out of the text, and a period given in days reads as a week. A
    // period without number and unit, or one that is not text, gives no description at all.
    const struct
    {
        const char* language;
        Json trial;
        Json period;
        const char* detail;
    } cases[] = {
        {"English", "P7D", "P1M", "7 days trial,Then $1/month"},
        {"ChineseSimplified", "P2W", "P1Y", "2周试用,后续 $1/年"},
        {"English", "P0D", "P3D", "$1/week"},
        {"English", "P14D", "p1m", "$1/month"},
        {"English", "P7D", "P", ""},
        {"English", nullptr, 12, ""},
    };
    for (const auto& [language, trial, period, detail] : cases)
    {
        mConfig.language = language;
        // The language is part of the configuration and takes effect with the new run.
        NewRun();
        const IapProduct product("a", {{"price", "$1"}, {"freeTrialPeriod", trial}, {"subscriptionPeriod", period}});
        EXPECT_EQ(product.subscriptionDetail(), detail);
    }
}

} // namespace
} // namespace larkspur

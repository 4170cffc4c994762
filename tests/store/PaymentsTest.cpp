/*
 * Follows purchases from the store to the server and checks what is kept when a step fails, comes
 * late or is repeated. `Buy` scripts the billing outcome and starts a purchase; a paid one is
 * posted to the payments route. A record in the preferences lets a later initialization send an
 * unfinished delivery again.
 */
#include "StoreTest.h"
#include "store/purchases/DealData.h"
#include "store/purchases/PaymentsManager.h"

namespace velmora {
namespace {

constexpr char kRoute[] = "payments/android";
constexpr char kAccepted[] = R"({"status":"1"})";

class PaymentsTest : public StoreTest {
protected:
    // Plays a new start of the payments within one test; the steps let the store answer before the
    // test goes on.
    void Reinitialize() {
        payments.ResetPaymentsInitialization();
        payments.Init();
        Step(4);
    }

    // The outcome must be scripted before the purchase starts. The callback holds its own copy of
    // the product's name, as it can run after this method has returned.
    void Buy(const std::string& product, const std::string& outcome, const std::string& dealId = {}) {
        Script("billing", outcome);
        payments.PurchaseProduct(product, {&owner, [this, product] { confirmed.push_back(product); }}, dealId);
        Step(3);
    }

    // Must match the key under which the payments manager saves its records, since the tests look
    // them up and delete them by it.
    std::string RecordKey(const std::string& suffix) const {
        return "pending_purchase_" + platform.settings.applicationId + "." + suffix;
    }
    bool HasRecord(const std::string& suffix) const { return platform.preferences.HasKey(RecordKey(suffix)); }

    PaymentsManager& payments = *PaymentsManager::instance;
    std::vector<std::string> confirmed;
};

TEST_F(PaymentsTest, NothingIsSoldOrPricedBeforeTheStoreAnswers) {
    int calls = 0;
    payments.onPaymentsInit.Connect(&owner, [&] { ++calls; });
    payments.PurchaseProduct("pack1", {});
    EXPECT_FALSE(HasRecord("pack1"));
    EXPECT_FALSE(payments.GetProductByPackId("pack1"));

    Reinitialize();
    Reinitialize();
    // Initializing twice still announces the payments once.
    EXPECT_EQ(calls, 1);
    EXPECT_EQ(payments.PriceText("pack1"), "EUR 1.99");
    EXPECT_TRUE(payments.GetFashionSeasonsPremiumPack()->storeId.ends_with(".pack7"));
    EXPECT_FALSE(payments.GetProductByPackId("pack3"));
}

TEST_F(PaymentsTest, ARefusedDeliveryIsRepeatedAsItWasFirstSentUntilTheServerHasIt) {
    Reinitialize();
    Buy("deal2", "paid", "77");
    const std::string transaction = http.Waiting(kRoute).Field("transactionIdentifier");
    Answer(kRoute, R"({"status":"0","message":"try_later"})");
    EXPECT_TRUE(confirmed.empty());

    // Moves the clock so that a start time taken anew for the repeat would no longer equal `kNow`.
    clock.Advance(100);
    Reinitialize();
    EXPECT_EQ(http.Waiting(kRoute).Field("transactionIdentifier"), transaction);
    EXPECT_EQ(http.Waiting(kRoute).Field("deal_id"), "77");
    EXPECT_EQ(http.Waiting(kRoute).Field("purchase_start_time"), std::to_string(kNow));
    // This refusal means that the server already has the payment, so the record goes, while
    // "try_later" kept it.
    Answer(kRoute, R"({"status":"0","message":"already_used_transaction"})");
    EXPECT_FALSE(HasRecord("deal2"));

    Reinitialize();
    EXPECT_ANY_THROW(http.Waiting(kRoute));
}

TEST_F(PaymentsTest, ALateDeliveryTakesNothingOfTheCurrentPurchase) {
    Reinitialize();
    Buy("pack1", "deferred");
    // Without its record, pack1's delivery has no deal to read, so it would show if it borrowed 77
    // from the purchase of deal1.
    platform.preferences.DeleteKey(RecordKey("pack1"));
    clock.Advance(10);
    Buy("deal1", "deferred", "77");

    Step(2, 11);
    EXPECT_EQ(http.Waiting(kRoute).Field("deal_id"), "");
    Answer(kRoute, kAccepted);
    // The accepted payment is pack1's, while deal1 is the current purchase, so the callback of
    // deal1 must not run yet.
    EXPECT_TRUE(confirmed.empty());

    Step(2, 11);
    EXPECT_EQ(http.Waiting(kRoute).Field("deal_id"), "77");
    Answer(kRoute, kAccepted);
    EXPECT_EQ(confirmed, std::vector<std::string>{"deal1"});
}

TEST_F(PaymentsTest, AnOrderThatWaitsKeepsItsDealWhenItsProductIsBoughtAgain) {
    Reinitialize();
    Buy("deal1", "deferred", "77");
    // The new attempt under 88 must not change the deal of the order that still waits under 77.
    payments.PurchaseProduct("deal1", {}, "88");
    Step(3, 11);
    EXPECT_EQ(http.Waiting(kRoute).Field("deal_id"), "77");
}

TEST_F(PaymentsTest, APaymentThatArrivesAfterTheLogoutWaitsForTheNextSignIn) {
    Reinitialize();
    Buy("pack1", "deferred");
    PlayerData.token.clear();
    Step(3, 11);
    EXPECT_ANY_THROW(http.Waiting(kRoute));

    PlayerData.token = "token";
    // Calling `Init` without the reset is enough to send the payment that waited for a token.
    payments.Init();
    Step(4);
    EXPECT_NO_THROW(http.Waiting(kRoute));
}

TEST_F(PaymentsTest, AnAttemptThatOrdersNothingLeavesTheEarlierRecord) {
    Reinitialize();
    Buy("deal1", "failed", "77");
    for (const char* outcome : {"cancelled", "offline"}) {
        // Neither outcome may write 88 over the failed purchase's record or delete it. Cancelling
        // removes a record only where no earlier attempt left one.
        Buy("deal1", outcome, "88");
        const Json record = Json::Parse(platform.preferences.GetString(RecordKey("deal1")));
        EXPECT_EQ(record.TryGetString("deal_id"), "77") << outcome;
    }
}

TEST_F(PaymentsTest, OnlyCancellingForgetsTheRecord) {
    Reinitialize();
    Buy("pack1", "cancelled");
    Buy("pack2", "declined");
    EXPECT_FALSE(HasRecord("pack1"));
    EXPECT_TRUE(HasRecord("pack2"));
    EXPECT_FALSE(StaticData.IapPurchaseStarted);
}

TEST(DealDataTest, RandomItemsAddUpAndOtherRewardsReplace) {
    // Random items add up, 2 + 3 = 5, while for the others the last entry counts. Lower-case
    // "credits" is ignored, so 20 stays; the exchange rate entry also sets dollars, replacing 100
    // with 250. An amount that is no number reads as 0.
    const DealData deal(Json::Parse(R"({"price_id":5,"rewards_info":[
        {"type_name":"Random item","amount":2}, {"type_name":"Random item","amount":"3"},
        {"type_name":"Credits","amount":10}, {"type_name":"Credits","amount":20}, {"type_name":"credits","amount":1},
        {"type_name":"Dollars","amount":100}, {"type_name":"Level Exchange Rate Dollars","amount":250},
        {"type_name":"Emeralds","amount":"abc"}, {"amount":9}]})"));
    EXPECT_EQ(std::tuple(deal.boosters, deal.diamonds, deal.dollars, deal.emeralds), std::tuple(5, 20, 250, 0));
    EXPECT_EQ(PaymentsManager::GetDealPackIdByPriceId(deal.priceId), "deal5");
    for (const char* level : {"", "0", "6", "12"}) EXPECT_EQ(PaymentsManager::GetDealPackIdByPriceId(level), "");
}

} // namespace
} // namespace velmora

/*
 * Takes a purchase from the tap to the delivery by the server. PurchaseProduct stores a record and
 * the caller's follow-up, then calls the store, which answers through the signals connected in
 * OnCreate. ProcessPurchase sends the receipt with the record to the server, and OnPaymentsDone
 * calls Settle once the purchase is accepted or known to be used already. The record in
 * pendingPurchases and the callback belong together: the callback is given out only for the
 * product that is current there. Init must have succeeded before anything can be bought.
 */
#include "store/purchases/PaymentsManager.h"

#include "base/EnumNames.h"
#include "base/Errors.h"
#include "base/Hashes.h"
#include "base/Log.h"
#include "core/analytics/AnalyticsManager.h"
#include "core/net/WebCom.h"
#include "core/state/PlayerData.h"
#include "core/state/ServerTime.h"
#include "core/text/Translation.h"
#include "engine/text/RichText.h"
#include "platform/Platform.h"
#include "platform/services/ServiceCheck.h"
#include "shell/GUIManager.h"

namespace velmora {
namespace {

constexpr char kSeasonPass[] = "fashion_seasons";
constexpr double kDeferredNoticeDelay = 1;

std::vector<ProductDefinition> Products() {
    std::vector<ProductDefinition> products;
    for (const std::string name : {"pack1", "pack2", "pack4", "pack5", "pack6", kSeasonPass, "pack8", "deal1", "deal2",
                                   "deal3", "deal4", "deal5"}) {
        // The season pass has a name of its own in the game, but its store identifier ends in
        // ".pack7". The other products use their name for both.
        const std::string suffix = name == kSeasonPass ? "pack7" : name;
        products.push_back({name, Platform::Current().settings.applicationId + "." + suffix});
    }
    return products;
}

// Builds what the server needs to check and credit a purchase. Without a record the start time
// falls back to now, so start and end are equal, and no deal is named.
PostFields DeliveryFields(const StoreProduct& product, const Json& record) {
    const std::string now = std::to_string(ServerTime::GetTime());
    PostFields fields{{"productId", product.storeId},
                      {"purchase_start_time", record.TryGetString("start_time", now)},
                      {"purchase_end_time", now},
                      {"originalJson", ToBase64(product.receipt)},
                      {"transactionIdentifier", product.transactionId},
                      {"currencyCode", product.isoCurrencyCode},
                      {"price", product.localizedPrice},
                      {"player_id", PlayerData.playerId}};
    if (const std::string dealId = record.TryGetString("deal_id"); !dealId.empty()) fields.Add("deal_id", dealId);
    return fields;
}

} // namespace

REGISTER_COMPONENT(PaymentsManager);

void PaymentsManager::OnCreate() {
    instance = this;
    Ports::payments.Bind(this, *this);
    Billing& billing = Platform::Current().billing;
    billing.onInitialized.Connect(this, &PaymentsManager::OnInitialized);
    billing.onInitializeFailed.Connect(this, &PaymentsManager::OnInitializeFailed);
    billing.onPurchased.Connect(this, &PaymentsManager::ProcessPurchase);
    billing.onPurchaseFailed.Connect(this, &PaymentsManager::OnPurchaseFailed);
    billing.onPurchaseDeferred.Connect(this, &PaymentsManager::OnDeferredPurchase);
}

// Initialisation

void PaymentsManager::Init() {
    AnalyticsManager::LogCrashReportData("payments_init", "start");
    Platform::Current().serviceCheck.InitializeCore("production", {this, &PaymentsManager::InitializePurchasing});
}

void PaymentsManager::InitializePurchasing(bool isCoreReady) {
    if (!isCoreReady) return Log::Warning("The services that billing needs did not start");
    // A second Init does nothing while the store is ready. ResetPaymentsInitialization clears the
    // flag, which lets the next one start billing again and receive unconfirmed purchases.
    if (isInitialized) return;
    Log::Info("INITIALIZING PURCHASING!!!");
    // A follow-up left over from before must not run for a purchase that the store hands over
    // during this initialisation.
    onPurchaseConfirmedCallback = {};
    Platform::Current().billing.Initialize(Products());
}

void PaymentsManager::OnInitialized(const std::vector<StoreProduct>& products) {
    Log::Info("OnInitialized: PASS");
    AnalyticsManager::LogCrashReportData("payments_init", "done");
    // The flag and the product list are both set before the listeners run, so that they can
    // already look up products and prices.
    isInitialized = true;
    ProductInfo.clear();
    for (const StoreProduct& product : products) ProductInfo[product.storeId] = product;
    onPaymentsInit();
    // Each listener is told once; whoever wants to hear of a later initialisation must connect
    // again.
    onPaymentsInit.Clear();
}

void PaymentsManager::OnInitializeFailed(InitializationFailureReason reason, const std::string& message) {
    const std::string cause = std::string(EnumName(reason)) + (message.empty() ? "" : " - " + message);
    Log::Warning("OnInitializeFailed InitializationFailureReason:{}", cause);
    AnalyticsManager::LogCrashReportData("payments_init", "fail");
    AnalyticsManager::LogException("PaymentInit: ", cause);
}

// Products

std::optional<StoreProduct> PaymentsManager::GetProductByPackId(const std::string& packId) const {
    // After a reset ProductInfo is still filled, but nothing is found until the store has
    // initialised again.
    if (!isInitialized) return std::nullopt;
    for (const auto& [storeId, product] : ProductInfo) {
        // The map is keyed by store identifier, so a search by the game's own name has to go
        // through the entries.
        if (product.name == packId) return product;
    }
    return std::nullopt;
}

std::optional<StoreProduct> PaymentsManager::GetFashionSeasonsPremiumPack() const {
    return GetProductByPackId(kSeasonPass);
}

std::string PaymentsManager::PriceText(const std::string& packId) const {
    const auto product = GetProductByPackId(packId);
    return product ? product->isoCurrencyCode + " " + product->localizedPrice : Translate("global_loading");
}

std::string PaymentsManager::GetDealPackIdByPriceId(const std::string& priceId) {
    // "3" gives "deal3", while "6" and an empty id give nothing. The length must be checked too,
    // because "12" lies between "1" and "5" when compared as text.
    return priceId.size() == 1 && priceId >= "1" && priceId <= "5" ? "deal" + priceId : "";
}

// Buying

void PaymentsManager::PurchaseProduct(const std::string& productId, Action onPurchaseConfirmed,
                                      const std::string& dealId, const std::string& shownName) {
    GUIManager& shell = *GUIManager::instance;
    // Both refusals come before anything is recorded, so a failed check leaves an earlier pending
    // purchase and its callback untouched.
    if (!isInitialized) return shell.ShowErrorPopup("Payments not initialized yet.");
    const auto product = GetProductByPackId(productId);
    if (!product || !product->isAvailable) {
        Log::Warning(
            "BuyProductID: FAIL. Not purchasing product, either is not found or is not available for purchase");
        return shell.ShowErrorPopup("Invalid product selected");
    }

    Log::Info("Purchasing product asychronously: '{}'", productId);
    // The record is saved before the store is called: the purchase may be handed over in a later
    // run of the game, and the deal id would otherwise be lost.
    pendingPurchases.Start(product->storeId, dealId);
    // Replaces the callback of an earlier purchase. Start has just made this product the current
    // one, which is what TakeCallback checks.
    onPurchaseConfirmedCallback = std::move(onPurchaseConfirmed);
    StaticData.IapPurchaseStarted = true;
    shell.ShowLoadingPopup(Translate("gems_please_wait"));
    Platform::Current().billing.Purchase(productId, shownName);
}

void PaymentsManager::PurchaseVipShopDeal(const std::string& packId, Action onDealBought, const std::string& dealId,
                                          const std::string& shownName) {
    PurchaseProduct(packId, std::move(onDealBought), dealId, shownName);
}

void PaymentsManager::PurchaseFashionSeasonsPremium(Action onSeasonsPremiumUnlocked) {
    PurchaseProduct(kSeasonPass, std::move(onSeasonsPremiumUnlocked));
}

// Clears up after a purchase that did not go through. How much is dropped depends on the reason: a
// cancelled one loses its callback and record, while reasons outside the two branches below keep
// both, so that a late delivery still finds them.
void PaymentsManager::OnPurchaseFailed(const StoreProduct& product, PurchaseFailureReason reason,
                                       const std::string& message) {
    const std::string reasonName(EnumName(reason));
    AnalyticsManager::LogCrashReportData("diamond_purchase", "fail");
    Log::Warning("OnPurchaseFailed: FAIL. Product: {}, PurchaseFailureReason: {}, PurchaseFailureMessage: {}",
                 product.storeId, reasonName, message);
    AnalyticsManager::LogException("OnPurchaseFailed: FAIL. Product: " + product.storeId,
                                   "PurchaseFailureReason: " + reasonName, "PurchaseFailureMessage: " + message);

    using enum PurchaseFailureReason;
    // Where no order was made, what the store may still hand over is an earlier one, which may be for another deal.
    if (reason == UserCancelled) {
        // Called only to drop the callback. It must come before the record is restored or removed,
        // since either ends the current purchase and TakeCallback would then leave the callback in
        // place.
        TakeCallback(product);
        if (!pendingPurchases.RestoreEarlier(product.storeId)) pendingPurchases.Remove(product.storeId);
    } else if (reason == ExistingPurchasePending || reason == DuplicateTransaction || reason == PurchasingUnavailable) {
        // With an earlier record back in place, the callback of the failed attempt no longer fits.
        // When there was none to restore, the new record and its callback stay.
        if (pendingPurchases.RestoreEarlier(product.storeId)) onPurchaseConfirmedCallback = {};
    }
    GUIManager::instance->HideLoadingPopup();
    StaticData.IapPurchaseStarted = false;
    // The player knows about a cancellation, so it closes without a message. For the rest, the
    // name of the reason is part of the translation key.
    if (reason != UserCancelled) GUIManager::instance->ShowErrorPopup(Translate("vipshop_diamonds_" + reasonName));
}

void PaymentsManager::OnDeferredPurchase() {
    // Further signals while the notice is waiting do not add a second one.
    if (deferredNotice.IsRunning()) return;
    // The payment may come days later, and the loading popup would cover the game until then.
    deferredNotice = After(kDeferredNoticeDelay, [] {
        GUIManager::instance->HideLoadingPopup();
        // The name is escaped so that markup characters in it appear as plain text.
        GUIManager::instance->ShowErrorPopup(
            Translate("payments_purchase_deferred_info", EscapeMarkup(PlayerData.lady_name)));
    });
}

// Delivery

void PaymentsManager::ProcessPurchase(const StoreProduct& product) {
    // With nobody signed in there is nobody to credit. The next sign-in has the store hand it over again, so the wait
    // for it ends here: the sign-in screen below is hers to use.
    if (PlayerData.token.empty()) {
        GUIManager::instance->HideLoadingPopup();
        StaticData.IapPurchaseStarted = false;
        return ResetPaymentsInitialization();
    }

    Log::Info("Purchase success");
    AnalyticsManager::LogCrashReportData("diamond_purchase", "pending");
    const Json record = pendingPurchases.Find(product.storeId);
    // A missing record is logged but does not stop the delivery, as the receipt and transaction id
    // come from the store's product.
    if (!record.HasValue()) {
        Log::Error("Product: {}", product.storeId);
        AnalyticsManager::LogError("Missing Pending Purchase Data");
    }
    // Even an empty answer offers "Reconnect", whose sign-in has the store hand the purchase over again.
    WebCom::instance->Request(this, "payments/android", DeliveryFields(product, record),
                              [this, product](const Json& answer) { OnPaymentsDone(answer, product); },
                              {.onEnd = {GUIManager::instance, &GUIManager::HideLoadingPopup},
                               .onFail = {WebCom::instance, &WebCom::RequestFailedGenericHandler}});
}

// Settles a purchase that the server has accepted or has seen before. Any other answer leaves it
// unconfirmed and keeps its record and callback, so that it can be delivered later.
void PaymentsManager::OnPaymentsDone(const Json& answer, const StoreProduct& product) {
    if (IsAccepted(answer)) {
        // A price that cannot be read as a number is logged as 0.
        AnalyticsManager::LogSuccessfullPurchase(ParseDouble(product.localizedPrice).value_or(0),
                                                 product.isoCurrencyCode, product.localizedTitle);
        AnalyticsManager::LogCrashReportData("diamond_purchase", "done");
        Settle(product);
    } else if (answer.TryGetString("message") == "already_used_transaction") {
        // This transaction was used before, so it is closed like a new one but not counted as
        // another successful purchase.
        Settle(product);
    }
    GUIManager::instance->UpdatePlayerResources();
    StaticData.IapPurchaseStarted = false;
    if (PlayerData.isGuest) GUIManager::instance->ShowPleaseCreateAccount();
}

void PaymentsManager::Settle(const StoreProduct& product) {
    Platform::Current().billing.Confirm(product);
    // Taken before Remove, which ends the current purchase and would make TakeCallback return
    // nothing.
    const Action onConfirmed = TakeCallback(product);
    pendingPurchases.Remove(product.storeId);
    // Runs last, so that a follow-up which buys the same product again does not have its new
    // record removed.
    Guarded("a purchase's follow-up", onConfirmed);
}

Action PaymentsManager::TakeCallback(const StoreProduct& product) {
    // The exchange empties the field, so a follow-up is given out at most once.
    return pendingPurchases.IsCurrent(product.storeId) ? std::exchange(onPurchaseConfirmedCallback, {}) : Action();
}

} // namespace velmora

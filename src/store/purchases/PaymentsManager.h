#pragma once

#include <map>
#include <optional>
#include <string>
#include <vector>

#include "core/net/RequestSettings.h"
#include "core/ports/PaymentsPort.h"
#include "engine/scene/Component.h"
#include "platform/services/Billing.h"
#include "store/purchases/PendingPurchases.h"

namespace velmora {

/// Sells the real-money products, and has the game server deliver what was paid for.
///
/// A purchase is confirmed to the store only once the server has accepted it. Until then the store hands it over again
/// at every initialisation, and the server credits each transaction once.
class PaymentsManager : public Component, public PaymentsPort {
public:
    static inline Ref<PaymentsManager> instance;

    void Init() override;
    bool IsInitialized() const { return isInitialized; }
    void ResetPaymentsInitialization() override { isInitialized = false; }

    /// By its name, such as "pack1". Nothing until the store has initialised.
    std::optional<StoreProduct> GetProductByPackId(const std::string& packId) const;
    std::optional<StoreProduct> GetFashionSeasonsPremiumPack() const;
    /// "EUR 4.99", or the word for loading while there is no such product.
    std::string PriceText(const std::string& packId) const;
    /// The product that sells the deals of a price level, "1" to "5"; empty for any other.
    static std::string GetDealPackIdByPriceId(const std::string& priceId);

    /// `onPurchaseConfirmed` runs only when the server has accepted the purchase.
    /// `shownName` is the name under which the shop offers it, for a store that has none of its own.
    void PurchaseProduct(const std::string& productId, Action onPurchaseConfirmed, const std::string& dealId = {},
                         const std::string& shownName = {});
    void PurchaseVipShopDeal(const std::string& packId, Action onDealBought, const std::string& dealId,
                             const std::string& shownName = {});
    void PurchaseFashionSeasonsPremium(Action onSeasonsPremiumUnlocked);

    /// The next initialisation has succeeded. Its listeners are dropped after that.
    Signal<> onPaymentsInit;
    /// The store's products by their store identifier; empty before the first initialisation.
    std::map<std::string, StoreProduct> ProductInfo;

private:
    void OnCreate() override;

    void InitializePurchasing(bool isCoreReady);
    void OnInitialized(const std::vector<StoreProduct>& products);
    void OnInitializeFailed(InitializationFailureReason reason, const std::string& message);

    void ProcessPurchase(const StoreProduct& product);
    void OnPaymentsDone(const Json& answer, const StoreProduct& product);
    void Settle(const StoreProduct& product);
    /// None when the caller waits for another product: a purchase that the store hands over again must not run the
    /// follow-up of the one that she is buying now.
    Action TakeCallback(const StoreProduct& product);

    void OnPurchaseFailed(const StoreProduct& product, PurchaseFailureReason reason, const std::string& message);
    void OnDeferredPurchase();

    PendingPurchases pendingPurchases;
    Action onPurchaseConfirmedCallback;
    RoutineHandle deferredNotice;
    bool isInitialized = false;
};

} // namespace velmora

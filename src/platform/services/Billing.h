#pragma once

#include <string>
#include <vector>

#include "base/Signal.h"

namespace velmora {

struct ProductDefinition {
    /// The game's name of the product, such as "pack1".
    std::string name;
    std::string storeId;
};

struct StoreProduct {
    std::string name;
    std::string storeId;
    bool isAvailable = false;
    /// A decimal number with a point, such as "4.99".
    std::string localizedPrice;
    std::string isoCurrencyCode;
    std::string localizedTitle;
    /// Set, as is `transactionId`, on a product that has been paid for.
    std::string receipt;
    std::string transactionId;
};

enum class InitializationFailureReason { PurchasingUnavailable, NoProductsAvailable, AppNotKnown };

enum class PurchaseFailureReason {
    PurchasingUnavailable,
    ExistingPurchasePending,
    ProductUnavailable,
    SignatureInvalid,
    UserCancelled,
    PaymentDeclined,
    DuplicateTransaction,
    Unknown,
};

/// The store, which sells consumable products for real money.
class Billing {
public:
    virtual ~Billing() = default;

    /// After `onInitialized`, every purchase that was paid and never confirmed comes through `onPurchased` again.
    virtual void Initialize(std::vector<ProductDefinition> products) = 0;
    /// `shownName` is what the game calls the goods, which a store without a title of its own for the product shows.
    virtual void Purchase(const std::string& productName, const std::string& shownName = {}) = 0;
    /// Consumes a purchase whose goods have been delivered.
    virtual void Confirm(const StoreProduct& purchased) = 0;

    Signal<std::vector<StoreProduct>> onInitialized;
    /// The reason and a message, as in `onPurchaseFailed`.
    Signal<InitializationFailureReason, std::string> onInitializeFailed;
    Signal<StoreProduct> onPurchased;
    Signal<StoreProduct, PurchaseFailureReason, std::string> onPurchaseFailed;
    /// The order is accepted and will be paid later, outside the game.
    Signal<StoreProduct> onPurchaseDeferred;
};

} // namespace velmora

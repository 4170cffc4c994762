#include "platform/stand_ins/BillingStandIn.h"

#include <algorithm>
#include <array>
#include <map>

#include "base/Log.h"
#include "base/Strings.h"

namespace velmora {

namespace {

constexpr const char* kOrders = "billing.orders";
constexpr const char* kOrderCount = "billing.count";
constexpr int kDeferredPaymentSeconds = 30;

const std::map<std::string, PurchaseFailureReason> kFailures = {
    {"cancelled", PurchaseFailureReason::UserCancelled},
    {"declined", PurchaseFailureReason::PaymentDeclined},
    {"pending", PurchaseFailureReason::ExistingPurchasePending},
    {"duplicate", PurchaseFailureReason::DuplicateTransaction},
    {"missing", PurchaseFailureReason::ProductUnavailable},
    {"invalid", PurchaseFailureReason::SignatureInvalid},
    {"offline", PurchaseFailureReason::PurchasingUnavailable},
    {"failed", PurchaseFailureReason::Unknown},
};

std::vector<std::string> PurchaseOutcomes() {
    std::vector<std::string> outcomes = {"paid", "deferred"};
    for (const auto& [outcome, reason] : kFailures) outcomes.push_back(outcome);
    return outcomes;
}

/// Prices rise with the digit that ends a product's name.
StoreProduct Listing(const ProductDefinition& definition) {
    constexpr std::array kPrices = {"7.99", "1.99", "4.99", "6.99", "9.99", "19.99", "49.99", "69.99", "99.99"};
    const char last = definition.name.empty() ? '0' : definition.name.back();
    const size_t level = last >= '1' && last <= '8' ? last - '0' : 0;
    return {.name = definition.name,
            .storeId = definition.storeId,
            .isAvailable = true,
            .localizedPrice = kPrices[level],
            .isoCurrencyCode = "EUR",
            .localizedTitle = "Velmora " + Replace(definition.name, "_", " ")};
}

} // namespace

std::vector<std::string> BillingStandIn::Outcomes() {
    std::vector<std::string> outcomes = PurchaseOutcomes();
    outcomes.emplace_back("unavailable");
    return outcomes;
}

void BillingStandIn::Initialize(std::vector<ProductDefinition> definitions) {
    context.Later([this, definitions = std::move(definitions)] {
        if (context.TakeOutcome("billing", {"unavailable"})) {
            return onInitializeFailed(InitializationFailureReason::PurchasingUnavailable, "Billing is unavailable");
        }
        if (definitions.empty()) {
            return onInitializeFailed(InitializationFailureReason::NoProductsAvailable, "No products were named");
        }
        ++session;
        products.clear();
        std::ranges::transform(definitions, std::back_inserter(products), Listing);
        const Json orders = context.Recall(kOrders);
        for (const Json& order : orders.Items()) DeliverWhenPaid(order);
        onInitialized(products);
    });
}

void BillingStandIn::Purchase(const std::string& productName, const std::string& shownName) {
    const auto found = std::ranges::find(products, productName, &StoreProduct::name);
    const StoreProduct product = found == products.end() ? StoreProduct{.name = productName} : *found;

    std::optional<std::string> outcome;
    if (!product.isAvailable) {
        outcome = products.empty() ? "offline" : "missing";
    } else if (const Json order = FindOrder(product.storeId); order.HasValue()) {
        outcome = order.TryGetLong("paidAt") > context.UnixSeconds() ? "pending" : "duplicate";
    } else {
        outcome = context.TakeOutcome("billing", PurchaseOutcomes());
    }
    if (outcome) return context.Later([=, this] { Settle(product, *outcome); });

    const std::string title = shownName.empty() ? product.localizedTitle : shownName;
    const std::string text = fmt::format("{}\n{} {}\nThis is a test. No money is charged.", title,
                                         product.isoCurrencyCode, product.localizedPrice);
    context.Ask({"Test purchase", text, {"Buy", "Pay later", "Cancel"}}, [=, this](StandInContext::Choice button) {
        Settle(product, button == 0 ? "paid" : button == 1 ? "deferred" : "cancelled");
    });
}

void BillingStandIn::Confirm(const StoreProduct& purchased) {
    Json::List orders = context.Recall(kOrders).Items();
    std::erase_if(orders, [&](const Json& order) { return order.TryGetString("orderId") == purchased.transactionId; });
    context.Remember(kOrders, orders);
}

void BillingStandIn::Settle(const StoreProduct& product, const std::string& outcome) {
    if (const auto failure = kFailures.find(outcome); failure != kFailures.end()) {
        return onPurchaseFailed(product, failure->second, "Test purchase: " + outcome);
    }
    const bool isDeferred = outcome == "deferred";
    PlaceOrder(product, isDeferred ? kDeferredPaymentSeconds : 0);
    if (isDeferred) onPurchaseDeferred(product);
}

void BillingStandIn::PlaceOrder(const StoreProduct& product, int secondsUntilPaid) {
    const int64_t number = context.setup.memory->GetLong(kOrderCount) + 1;
    context.setup.memory->SetInt(kOrderCount, number);
    const Json order = Json::Object{{"orderId", fmt::format("TEST.{}-{}", context.setup.deviceId.substr(0, 8), number)},
                                    {"productId", product.storeId},
                                    {"paidAt", context.UnixSeconds() + secondsUntilPaid}};
    Json::List orders = context.Recall(kOrders).Items();
    orders.push_back(order);
    context.Remember(kOrders, orders);
    DeliverWhenPaid(order);
}

void BillingStandIn::DeliverWhenPaid(const Json& order) {
    const auto listed = std::ranges::find(products, order.TryGetString("productId"), &StoreProduct::storeId);
    if (listed == products.end()) return;
    StoreProduct product = *listed;
    product.transactionId = order.TryGetString("orderId");
    product.receipt = order.Serialize();

    const auto wait =
        std::clamp<int64_t>(order.TryGetLong("paidAt") - context.UnixSeconds(), 0, kDeferredPaymentSeconds);
    const auto deliver = [this, product, ordered = session] {
        if (ordered == session && FindOrder(product.storeId).HasValue()) onPurchased(product);
    };
    context.Later(deliver, static_cast<double>(wait));
}

Json BillingStandIn::FindOrder(const std::string& storeId) const {
    const Json orders = context.Recall(kOrders);
    for (const Json& order : orders.Items()) {
        if (order.TryGetString("productId") == storeId) return order;
    }
    return {};
}

} // namespace velmora

#pragma once

#include <vector>

#include "platform/services/Billing.h"
#include "platform/stand_ins/StandInContext.h"

namespace velmora {

/// A store that takes no money, and remembers each order until it is confirmed.
class BillingStandIn : public Billing {
public:
    /// The outcomes that can be scripted.
    static std::vector<std::string> Outcomes();

    explicit BillingStandIn(StandInContext& context) : context(context) {}

    void Initialize(std::vector<ProductDefinition> definitions) override;
    void Purchase(const std::string& productName, const std::string& shownName = {}) override;
    void Confirm(const StoreProduct& purchased) override;

private:
    void Settle(const StoreProduct& product, const std::string& outcome);
    void PlaceOrder(const StoreProduct& product, int secondsUntilPaid);
    void DeliverWhenPaid(const Json& order);
    Json FindOrder(const std::string& storeId) const;

    StandInContext& context;
    std::vector<StoreProduct> products;
    /// Counts the initialisations, each of which takes over the deliveries of the one before.
    int session = 0;
};

} // namespace velmora

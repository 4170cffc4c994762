#pragma once

#include <optional>
#include <string>

#include "engine/ui/Label.h"
#include "platform/services/Billing.h"

namespace velmora {

/// "EUR 9.98" for a product of 4.99 at 50 per cent off. Nothing when the percentage gives no former price.
std::optional<std::string> OldPriceText(const StoreProduct& product, const std::string& promoPercentage);

/// The real-money price of a product, which reads "loading" until the store has reported it.
class StorePrice : public Component {
public:
    /// With a percentage, the price before that discount too.
    void Show(const std::string& newPackId, const std::string& newPromoPercentage = {});

private:
    void UpdatePriceButton();

    PIECE(Label, txtPrice);
    OPTIONAL_PIECE(Label, txtOldPrice);
    std::string packId;
    std::string promoPercentage;
};

} // namespace velmora

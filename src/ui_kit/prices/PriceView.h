#pragma once

#include "core/state/records/Price.h"
#include "engine/ui/Label.h"
#include "engine/ui/graphics/Image.h"

namespace velmora {

/// A currency's icon and an amount, as in "Kit/Prices/Price".
class PriceView : public Component {
public:
    void Show(Price value);
    Price Shown() const { return price; }

    PIECE(Image, imgCurrency);
    PIECE(Label, txtPrice);

private:
    /// Shortens 123,456 to "123.4k".
    PROPERTY(bool, rounds, true);
    Price price;
};

} // namespace velmora

#pragma once

#include <string_view>

#include "engine/ui/Label.h"

namespace velmora {

/// A planning price: the amount with the icons of its currency. "2" shows emeralds with diamonds beside them, for an
/// emerald price that diamonds may complete.
class CurrencyPriceView : public Component {
public:
    /// A currency that it does not know leaves the icons as they are.
    void Set(std::string_view currency, int amount);

    OPTIONAL_PIECE(Node, goDollarsIcon);
    OPTIONAL_PIECE(Node, goDiamondsIcon);
    OPTIONAL_PIECE(Node, goEmeraldsIcon);
    PIECE(Label, txtAmount);
};

} // namespace velmora

/*
 * Turns a currency's code or name into a choice of three icons and writes the amount beside them.
 */
#include "party/planning/views/CurrencyPriceView.h"

#include <optional>

#include "base/Strings.h"

namespace velmora {
namespace {

// IconsOf fills these by position, so a new order here would swap the icons without an error.
struct Icons {
    bool dollars, emeralds, diamonds;
};

// Case does not matter: "Diamonds" and "3" give the same icon. No value, unlike three times false,
// tells Set to leave the icons alone.
std::optional<Icons> IconsOf(std::string_view currency) {
    const std::string code = ToLower(currency);
    if (code == "1" || code == "dollars" || code == "dollar") return Icons{true, false, false};
    if (code == "2" || code == "emeralddiamond" || code == "emeraldsdiamonds") return Icons{false, true, true};
    if (code == "3" || code == "diamonds" || code == "diamond") return Icons{false, false, true};
    if (code == "emerald" || code == "emeralds") return Icons{false, true, false};
    return std::nullopt;
}

void Show(Node* icon, bool shown) {
    if (icon) icon->SetActive(shown);
}

} // namespace

REGISTER_COMPONENT(CurrencyPriceView);

void CurrencyPriceView::Set(std::string_view currency, int amount) {
    if (const auto icons = IconsOf(currency)) {
        Show(goDollarsIcon, icons->dollars);
        Show(goEmeraldsIcon, icons->emeralds);
        Show(goDiamondsIcon, icons->diamonds);
    }
    // Written for an unknown currency too.
    txtAmount->SetText(std::to_string(amount));
}

} // namespace velmora

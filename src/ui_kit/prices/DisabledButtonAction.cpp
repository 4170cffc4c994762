/*
 * Sets a button's interactivity, text colour and pictures from one flag, and lets derived classes
 * add the price's picture and the currency icons. SwitchEnable stores the flag first, because
 * SwitchSprite reads it to choose the picture.
 */
#include "ui_kit/prices/DisabledButtonAction.h"

#include "engine/ui/controls/Button.h"

namespace velmora {

REGISTER_COMPONENT(DisabledButtonAction);
REGISTER_COMPONENT(DisabledPriceButtonAction);
REGISTER_COMPONENT(CurrencyButtonAction);

void DisabledButtonAction::SwitchEnable(bool enabled) {
    isEnabled = enabled;
    Ref(node->Get<Button>())->SetInteractable(enabled);
    SwitchSprite(*node, enabledBackSprite, disableBackSprite);
    if (text) text->SetColor(enabled ? enabledTextColor : disabledTextColor);
}

void DisabledButtonAction::SwitchSprite(const Node& target, std::optional<SpritePtr>& enabled,
                                        const SpritePtr& disabled) const {
    auto* background = target.Get<Image>();
    if (!background || !disabled) return;
    // Captured once, before the first swap, so that later calls cannot mistake the disabled
    // picture for the enabled one.
    if (!enabled) enabled = background->GetSprite();
    background->SetSprite(isEnabled ? *enabled : disabled);
}

void DisabledPriceButtonAction::SwitchEnable(bool enabled) {
    // The base call must come first, as it updates the flag that the price's picture depends on.
    DisabledButtonAction::SwitchEnable(enabled);
    if (node->ChildCount() > 0) SwitchSprite(*node->Child(0), enabledPriceSprite, disablePriceSprite);
}

void CurrencyButtonAction::SwitchIcons(bool wantDollars, bool wantDiamonds, bool wantSaphires) {
    const std::array wanted{wantDollars, wantDiamonds, wantSaphires};
    // Flags and icons pair by position; the shorter of the two sets the limit.
    for (size_t index = 0; index < std::min(wanted.size(), currencyIcons.size()); ++index) {
        currencyIcons[index]->SetActive(wanted[index]);
    }
}

} // namespace velmora

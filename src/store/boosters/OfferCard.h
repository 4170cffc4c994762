#pragma once

#include "engine/ui/controls/Button.h"
#include "ui_kit/animators/Betweens.h"

namespace velmora {

/// A row of the boosters, energy or talents panel, which reveals its action buttons when it is selected.
class OfferCard : public Component {
public:
    void ToggleActionButtons(bool show);
    bool AreActionsShown() const { return areActionsShown; }

    /// The card itself.
    PIECE(Button, button);

private:
    PIECE(BetweenAlpha, actionButtonsShadow);
    bool areActionsShown = false;
};

/// Keeps the actions of one card open at most.
class OfferSelection {
public:
    void Select(Ref<OfferCard> card);
    /// Selects the card, unless its actions are open: then they close.
    void Toggle(Ref<OfferCard> card);
    void Clear() { Select(nullptr); }

private:
    Ref<OfferCard> selected;
};

} // namespace velmora

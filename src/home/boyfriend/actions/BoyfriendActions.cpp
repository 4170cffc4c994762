/*
 * Shows those of the four action buttons whose names are in the map, and hides the rest.
 */
#include "home/boyfriend/actions/BoyfriendActions.h"

namespace velmora {

REGISTER_COMPONENT(BoyfriendActions);

void BoyfriendActions::SetActions(const BoyfriendActionMap& actions) {
    const auto show = [&](BoyfriendActionView& view, const std::string& name) {
        view.SetActive(actions.contains(name));
        // The map throws for a missing name, so only a listed action is looked up.
        if (view.IsActive()) view.Set(actions.at(name));
    };
    show(*kiss, "kiss");
    show(*call, "call");
    show(*date, "date");
    show(*gift, "gift");
    kiss->imgIcon->SetSprite(IsKissShownAsBag() ? spriteBag : spriteKiss);
}

} // namespace velmora

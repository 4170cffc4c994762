/*
 * Shows a fight's outcome and runs the given action when the panel hides, rather than on the
 * button's click.
 */
#include "events/board_games/heroes/EventHeroesHeroChallengeResultPopup.h"

namespace velmora {

REGISTER_COMPONENT(EventHeroesHeroChallengeResultPopup);

void EventHeroesHeroChallengeResultPopup::OnCreate() {
    popupController->onHide.Connect(this, &EventHeroesHeroChallengeResultPopup::OnHide);
    btnOk->onClick.Connect(this, [this] { popupController->Hide(); });
}

void EventHeroesHeroChallengeResultPopup::Show(const std::string& message, Action action) {
    txtDescription->SetText(message);
    onHideAction = std::move(action);
    popupController->Show();
}

void EventHeroesHeroChallengeResultPopup::OnHide() {
    // Emptied before it runs, so an action that calls Show again keeps its new one.
    if (Action action = std::exchange(onHideAction, {})) action();
}

} // namespace velmora

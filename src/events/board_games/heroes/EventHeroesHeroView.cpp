/*
 * Loads a hero's avatar by her index and passes taps to the controller above it in the node tree.
 */
#include "events/board_games/heroes/EventHeroesHeroView.h"

#include <fmt/format.h>

#include "base/Strings.h"
#include "engine/ui/controls/Button.h"
#include "events/board_games/heroes/EventHeroesController.h"

namespace velmora {

REGISTER_COMPONENT(EventHeroesHeroView);

// Hero 3 with the kind "avatar" ends in "hero-3" only after the kind: "hero-avatar-3.png". Only
// the event id is escaped.
std::string EventHeroesHeroView::PicturePath(const std::string& eventId, std::string_view kind, int heroIndex) {
    return fmt::format("img/mobile/events/{}/hero-{}-{}.png", EscapeForUrl(eventId), kind, heroIndex);
}

void EventHeroesHeroView::OnCreate() {
    node->Get<Button>()->onClick.Connect(this, [this] {
        if (auto* controller = node->GetInParents<EventHeroesController>()) controller->OnClickHero(*this);
    });
}

void EventHeroesHeroView::PopulateData(int index) {
    heroIndex = index;
    thumbRawImage->Load(PicturePath(EventHeroesController::eventId, "avatar", index));
}

} // namespace velmora

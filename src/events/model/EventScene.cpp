#include "events/model/EventScene.h"

#include <map>

#include "core/state/EventsData.h"
#include "core/state/ServerTime.h"
#include "core/state/StaticData.h"
#include "core/text/Translation.h"
#include "shell/GUIManager.h"

namespace velmora::EventScene {
namespace {

struct Opened {
    std::string eventId;
    /// On the clock of `SecondsSinceStart`.
    double endsAt = 0;
};

/// The event last opened of each type, for a scene that Back returns to after another event was opened.
std::map<std::string, Opened, std::less<>>& OpenedByType() {
    static std::map<std::string, Opened, std::less<>> opened;
    return opened;
}

/// Makes the event last opened of this type the current one again, while the events list still holds it.
bool ReturnTo(std::string_view type) {
    const auto opened = OpenedByType().find(type);
    if (opened == OpenedByType().end()) return false;
    const auto listed = StaticData.eventIdToType.find(opened->second.eventId);
    const int secondsLeft = static_cast<int>(opened->second.endsAt - SecondsSinceStart());
    if (listed == StaticData.eventIdToType.end() || listed->second != type || secondsLeft <= 0) return false;
    StaticData.currentEventId = opened->second.eventId;
    StaticData.timeLeftOfLastOpenedEvent = secondsLeft;
    return true;
}

} // namespace

std::optional<std::string> Adopt(std::string_view type) {
    std::optional<std::string> id = EventsState::CurrentEventOfType(type);
    if (!id && ReturnTo(type)) id = EventsState::CurrentEventOfType(type);
    if (!id) ShowInactive();
    return id;
}

void ShowInactive(const std::string& message) {
    GUIManager::instance->ShowErrorPopup(
        message.empty() ? Translate("event_currently_inactive") : message,
        {Forever(), [] { GUIManager::instance->TransitionToNextScene("Home", true); }});
}

bool Open(const std::string& eventId, const std::string& type, int timeLeft) {
    const auto scene = StaticData.eventTypeToScene.find(type);
    if (scene == StaticData.eventTypeToScene.end()) return false;
    StaticData.timeLeftOfLastOpenedEvent = timeLeft;
    StaticData.currentEventId = eventId;
    OpenedByType()[type] = {eventId, SecondsSinceStart() + timeLeft};
    GUIManager::instance->TransitionToNextScene(scene->second, true);
    return true;
}

} // namespace velmora::EventScene

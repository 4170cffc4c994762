#include "events/model/EventScene.h"

#include "core/state/EventsData.h"
#include "core/state/StaticData.h"
#include "core/text/Translation.h"
#include "shell/GUIManager.h"

namespace velmora::EventScene {

std::optional<std::string> Adopt(std::string_view type) {
    std::optional<std::string> id = EventsState::CurrentEventOfType(type);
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
    GUIManager::instance->TransitionToNextScene(scene->second, true);
    return true;
}

} // namespace velmora::EventScene

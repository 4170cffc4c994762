#include "events/popup/EventsPopupController.h"

#include "core/state/EventsData.h"
#include "shell/GUIManager.h"

namespace velmora {

void EventsPopupController::PopulateEventsNotification(const Json& eventsNotification) {
    EventsData.PopulateEventsNotification(eventsNotification);
}

void EventsPopupController::UpdateEventNotification(const std::string& eventId, bool hasFreeTry) {
    if (EventsData.UpdateEventNotification(eventId, hasFreeTry)) GUIManager::instance->UpdateFooterEventsNotification();
}

} // namespace velmora

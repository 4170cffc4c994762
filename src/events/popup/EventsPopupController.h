#pragma once

#include <string>

#include "base/Json.h"
#include "ui_kit/panels/PanelController.h"

namespace velmora {

/// "Prefabs/Panels/Events": what runs for a limited time, and the boutique of random collections.
class EventsPopupController : public PanelController {
public:
    /// The badge poll's non-empty "events_notifications": the free tries of the events, in `EventsData`.
    static void PopulateEventsNotification(const Json& eventsNotification);
    /// What an event game reports after its answers: false once its free try is used up. Unknown ids change nothing.
    static void UpdateEventNotification(const std::string& eventId, bool hasFreeTry);
};

} // namespace velmora

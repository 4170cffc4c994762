#pragma once

#include "core/ports/Port.h"

namespace velmora {

/// The parts of the events that show over other screens. Their badges are in `EventsData`.
class EventsPort {
public:
    virtual ~EventsPort() = default;

    /// Starts hiding the box event's collectables around the screens, once for each login.
    virtual void InstantiateBoxEventCollector() {}
    virtual void RemoveBoxEventCollector() {}

    /// Slides the season's progress chest in, and aims the flying keys at it.
    virtual void ShowFSProgressChest() {}
    virtual void AnimateFSProgressChestSlider() {}
    virtual void HideFSProgressChest() {}
};

namespace Ports {
inline Port<EventsPort> events;
}

} // namespace velmora

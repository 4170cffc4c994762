#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace velmora {

/// How an event scene learns which event it shows. Its opener sets `StaticData.currentEventId`, and the events panel
/// also `StaticData.timeLeftOfLastOpenedEvent`; `StaticData.eventTypeToScene` names the scene of each type.
namespace EventScene {

/// Called as the scene is created: the current event, when the last events list gave it this scene's type. A scene
/// that Back returns to after another event was opened takes the event last opened of its type, while it runs.
/// Otherwise the player is told that the event is over, and her only way is "Home".
std::optional<std::string> Adopt(std::string_view type);

/// The error whose button goes "Home", for an event that ends or that could not be loaded: `message`, or
/// "event_currently_inactive" when it is empty.
void ShowInactive(const std::string& message = {});

/// Opens the scene of an event by its type; false when that type has none.
bool Open(const std::string& eventId, const std::string& type, int timeLeft);

} // namespace EventScene
} // namespace velmora

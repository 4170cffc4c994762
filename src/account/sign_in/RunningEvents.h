#pragma once

#include "base/Json.h"

namespace velmora {

/// Takes from the events list what is needed before any event is opened: their types, the box event's end, and what
/// the home screen should open. A fault in the list is reported, and ends the reading.
void NoteRunningEvents(const Json& answer);

} // namespace velmora

#pragma once

#include "base/Signal.h"

/// What a lower layer announces to whichever features care.
namespace velmora::Ports {

/// The player has logged out: whatever was cached of her must go.
inline Signal<> onLogout;

/// Home was tapped while at home: its pet or boyfriend view closes.
inline Signal<> onClosePetOrBoyfriend;

} // namespace velmora::Ports

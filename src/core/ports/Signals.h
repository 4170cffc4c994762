#pragma once

#include "base/Signal.h"

/// What a lower layer announces to whichever features care.
namespace velmora::Ports {

/// The player has logged out: whatever was cached of her must go.
inline Signal<> onLogout;

/// Home was tapped while at home: its pet or boyfriend view closes.
inline Signal<> onClosePetOrBoyfriend;

/// A good moment has come to ask for a rating, which is done if the server has asked for one.
inline Signal<> onRatingMoment;

} // namespace velmora::Ports

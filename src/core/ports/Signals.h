#pragma once

#include "base/Json.h"
#include "base/Signal.h"

/// What a lower layer announces to whichever features care.
namespace velmora::Ports {

/// The player has logged out: whatever was cached of her must go.
inline Signal<> onLogout;

/// Home was tapped while at home: its pet or boyfriend view closes.
inline Signal<> onClosePetOrBoyfriend;

/// A counter or a reset time that the home screen shows has changed. Reset times are always moments, never spans.
inline Signal<> onHomeNotificationsChanged;

/// A daily quest leads to her boyfriend, whom the home screen shows.
inline Signal<> onOpenBoyfriend;

/// The payload of the live event "available_nft_tokens", for the dice event.
inline Signal<Json> OnNftsUpdateHandlers;

/// A good moment has come to ask for a rating, which is done if the server has asked for one.
inline Signal<> onRatingMoment;

} // namespace velmora::Ports

#pragma once

#include "engine/scene/Component.h"

namespace velmora {

/// Where a panel would have a short message such as "The booster is yours!" stand while it shows: a band of its own
/// that is neither its title nor one of its rows, as the boosters' banner. What the place itself shows, as the
/// banner's words, gives way to the message: it fades out as the message fades in, and back as it goes, so that the
/// message stands over no words.
class MessagePlace : public Component {
public:
    /// `messageShown` is how far the message is shown, from 0 to 1.
    void GiveWay(float messageShown);
};

} // namespace velmora

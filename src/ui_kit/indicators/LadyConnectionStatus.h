#pragma once

#include "base/Color.h"
#include "engine/scene/Component.h"

namespace velmora {

/// The dot that says whether a lady is online: "Kit/Indicators/OnlineDot".
class LadyConnectionStatus : public Component {
public:
    void Set(bool isOnline);

private:
    PIECE(Node, goGlowingEffect);
    PROPERTY(Color, offlineColor, Color::FromBytes(145, 145, 145));
    PROPERTY(Color, onlineColor, Color::FromBytes(33, 181, 82));
};

} // namespace velmora

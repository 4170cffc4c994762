#pragma once

#include <map>
#include <string>

#include "base/Signal.h"

namespace velmora {

struct PushMessage {
    std::string from;
    std::map<std::string, std::string> data;
};

/// Messages that the game's servers send to the device.
class PushMessages {
public:
    virtual ~PushMessages() = default;

    /// Call it after connecting to the signals: the token follows, then any message that opened the game.
    virtual void Start() = 0;

    Signal<std::string> onTokenReceived;
    Signal<PushMessage> onMessageReceived;
};

} // namespace velmora

#pragma once

#include <string>

#include "core/ports/Port.h"

namespace velmora {

#pragma clang diagnostic push
#pragma clang diagnostic ignored "-Wunused-parameter"

/// Sound effects for the layers below the shell. A clip is named by its resource path, such as "Sounds/Coins".
class SoundPort {
public:
    virtual ~SoundPort() = default;

    /// Replaces the effect that is playing.
    virtual void Play(const std::string& clip) {}
    /// Plays over whatever is playing.
    virtual void PlayOneShot(const std::string& clip) {}

    virtual void PlayTap() {}
    virtual void PlayPopupOpen() {}
    virtual void PlayPopupClose() {}
};

#pragma clang diagnostic pop

namespace Ports {
inline Port<SoundPort> sound;
}

} // namespace velmora

#pragma once

#include <optional>

#include "engine/scene/Component.h"

namespace velmora {

/// Tells the log where the keyboard's area begins while the chat shows, to see what covers its input on a device. A
/// phone's keyboard rises over the foot of the screen; the desktop's takes no room, so its area begins at 0.
class ChatKeyboardManager : public Component {
public:
    /// The top of the keyboard's area, in screen pixels from the foot of the screen.
    static float KeyboardAreaTop();

private:
    void OnFrame() override;

    /// What was told last: each frame repeats it, so only a change is written.
    std::optional<float> toldTop;
    bool toldActive = false;
};

} // namespace velmora

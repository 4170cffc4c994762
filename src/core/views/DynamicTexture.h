#pragma once

#include <string>

#include "engine/render/Sprite.h"
#include "engine/scene/Component.h"

namespace velmora {

/// Marks an image whose picture is a file of the running event, for the `DynamicTexturesHandler` above it.
class DynamicTexture : public Component {
public:
    void LoadTexture(const SpritePtr& sprite);

    PROPERTY(std::string, nameOfTexture, "");
    PROPERTY(bool, setNativeSize, false);
    /// Waits its turn in the request queue.
    PROPERTY(bool, isQueued, false);
};

} // namespace velmora

#pragma once

#include "engine/scene/Component.h"

namespace velmora {

/// On a button: leads back to the scene that sent the player here, and is hidden when none did.
class SceneBackButton : public Component {
public:
    /// Set by a screen before it changes scene; the next back button takes it.
    static inline std::string PreviousSceneName;

    void OnPressBack();

private:
    void OnStarted() override;

    /// What it stands in for.
    PIECES(Node, objectsToDisable);
    std::string previousSceneName;
};

} // namespace velmora

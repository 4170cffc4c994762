#pragma once

#include <string>

#include "ui_kit/animators/BetweenBase.h"

namespace velmora {

/// The clouds that part when the city opens, and close over it before the next scene comes.
class CloudsController : public Component {
public:
    void Open();
    /// Changes to that scene once they have closed.
    void Close(const std::string& scene);
    void ResetAll();
    /// They close on the way to another scene.
    bool IsClosing() const { return !nextScene.empty(); }

private:
    void OnCreate() override;
    void Move(bool isParting, float delay, const std::string& sound);
    void OnMoved();

    /// Forward parts them. The first reports the end of the movement.
    PIECES(BetweenBase, cloudElements);
    PROPERTY(std::string, audioCloudsOpen, "Sounds/CloudsOpen");
    PROPERTY(std::string, audioCloudsClose, "Sounds/CloudsClose");
    std::string nextScene;
    bool hasArrived = false;
};

} // namespace velmora

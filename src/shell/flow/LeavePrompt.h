#pragma once

#include <string>

#include "base/Callback.h"

namespace velmora {

class LeaveScenePopupController;

/// Asks before the player leaves a scene with unsaved changes. It is a member of that scene's controller.
class LeavePrompt : public Tracked {
public:
    explicit LeavePrompt(std::string questionTag) : questionTag(std::move(questionTag)) {}

    /// Whether there is anything to lose. In a tutorial it stays unarmed.
    void SetArmed(bool value);
    /// Changes the scene, asking first while it is armed. `choose` runs only if the player really goes, so it is the
    /// place to set what the next scene reads, such as `StaticData.storeType`.
    void GoTo(const std::string& scene, Action choose = {});

    /// The player has answered "Leave".
    Action onLeave;
    /// The player has answered "Stay". Another screen may have chosen what its scene would read before it asked to
    /// change, and that choice must not outlive the change that she turned down.
    Action onStay;

private:
    void Ask(const std::string& scene, Action choose);

    std::string questionTag;
    bool isArmed = false;
    Ref<LeaveScenePopupController> popup;
};

} // namespace velmora

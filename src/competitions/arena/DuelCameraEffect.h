#pragma once

#include "engine/animation/Animator.h"

namespace velmora {

/// The flash of a photographer's camera as the ladies step forward.
class DuelCameraEffect : public Component {
public:
    void Play();
    void OnAnimationCameraShutter();

private:
    void OnCreate() override;

    PIECE(Animator, animator);
    PROPERTY(std::string, audioCameraShutter, "Sounds/Shutter");
};

} // namespace velmora

#pragma once

#include <string>

#include "engine/animation/Animator.h"
#include "engine/scene/Component.h"
#include "engine/ui/graphics/ParticleSystem.h"

namespace velmora {

/// The glitter that stands in for a figure while she loads ("Prefabs/Global/LoadingSparkle"). It plays when enabled.
class LoadingSparkleController : public Component {
public:
    void Play();
    /// Fades out with a chime, then deactivates itself.
    void Exit();
    void StopEmit() { particles->Stop(); }
    void DeactivateObject() { SetActive(false); }

    bool isLoading = false;
    PROPERTY(bool, isMuted, false);

private:
    void OnCreate() override;
    void OnEnable() override { Play(); }

    PIECE(ParticleSystem, particles);
    PIECE(Animator, animator);
    PROPERTY(std::string, soundFinish, "Sounds/Sparkle");
};

} // namespace velmora

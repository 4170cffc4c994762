#pragma once

#include "engine/scene/Component.h"
#include "engine/ui/graphics/Group.h"
#include "engine/ui/graphics/Image.h"

namespace velmora {

/// The first scene, which fades its picture in while "Login" loads.
class SplashScreen : public Component {
private:
    void OnCreate() override { imgSplash->SetAlpha(0); }
    void OnStarted() override { StartRoutine(Run()); }
    Routine Run();

    PIECE(Image, bgImage);
    PIECE(Group, imgSplash);
    PROPERTY(float, AnimationDuration, 3);
};

} // namespace velmora

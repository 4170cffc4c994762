#pragma once

#include "base/Callback.h"
#include "engine/scene/Component.h"
#include "engine/ui/Label.h"
#include "engine/ui/controls/Slider.h"

namespace velmora {

/// Covers a scene that counts its pictures and answers in, and destroys itself at the last of them.
class SceneLoadingScreen : public Component {
public:
    void Show(int totalProgressNeeded, Action onCompleted = {});
    void IncreaseProgressByOne();

private:
    void ShowProgress();

    PIECE(Label, loadedAmount);
    PIECE(Slider, loadingSlider);
    int targetProgress = 0;
    int currentProgress = 0;
    Action onCompleted;
};

} // namespace velmora

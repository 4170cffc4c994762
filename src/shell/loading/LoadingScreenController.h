#pragma once

#include <string>

#include "engine/scene/Component.h"
#include "engine/ui/Label.h"
#include "engine/ui/controls/Slider.h"

namespace velmora {

/// The sign-in's loading screen ("Prefabs/Global/LoadingScreen"), which loads the next scene while answers come in.
class LoadingScreenController : public Component {
public:
    /// With an empty bar and no information.
    void Show();
    void Hide();
    /// From 0 to 1.
    void SetProgressValue(float value);
    void SetLoadingInfo(const std::string& text);

    /// Loads the scene, and shows it once `OnRequestDone` has been called that many times.
    void TransitionToScene(const std::string& sceneName, int requestsToWait);
    /// From `TransitionToScene` until the scene has come.
    bool IsLoadingScene() const { return loading.IsRunning(); }
    void OnRequestDone() { ++requestsDone; }

    int totalRequests = 0;
    int requestsDone = 0;
    PIECE(Label, txtInfo);

private:
    void OnFrame() override;
    Routine Load(std::string sceneName);

    /// The bar and what it waits for, which give way to any dialog that asks the player something: a bar that
    /// seems to go on under a maintenance or new-version dialog tells her the sign-in is still under way.
    PIECE(Node, progress);
    PIECE(Label, loadedAmount);
    PIECE(Slider, loadingSlider);
    RoutineHandle loading;
};

} // namespace velmora

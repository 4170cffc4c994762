#pragma once

#include "engine/ui/controls/Button.h"
#include "engine/ui/controls/Slider.h"
#include "party/planning/tasks/PartyPlanningWeddingTask.h"
#include "ui_kit/thumbs/PictureView.h"

namespace velmora {

/// The souvenirs task: she starts a timed job that makes souvenirs and finishes it once its time is over, until
/// enough are made; then the task's reward can be claimed.
class PartyPlanningStepWeddingTaskSouvenirs : public PartyPlanningWeddingTask {
public:
    static constexpr const char* TaskImagePath = "img/layout/party-center/weddings/st21/21-{0}.png";

    void OnPressStartButton();
    void OnPressFinishButton();
    void OnPressGetRewardButton();

    float timeLeft = 0;
    float timeTotal = 0;
    bool isFirstLoad = true;

private:
    void OnCreate() override;
    void OnStarted() override;
    void OnEnable() override;
    void OnTaskAnswer(const Json& answer) override;

    void ShowJob(const Json& job);
    void JobRequest(const char* route);
    Routine UpdateTimerRoutine(Ref<Label> timer, float secondsLeft);

    PIECE(PictureView, rawImgSouvenirs);
    PIECE(Label, txtSouvenirsProgress);
    PIECE(Button, goButtonStart);
    PIECE(Button, goButtonFinish);
    PIECE(Node, goProgressBar);
    PIECE(Button, goGetRewardButton);
    PIECE(Slider, imgProgressFill);
    PIECE(Label, txtProgressTimer);
    PIECE(Label, txtTitle);
    PIECE(Label, txtDescription);
    PIECE(Label, txtGetRewardButton);
    PIECE(Label, txtButtonStart);
    PIECE(Label, txtButtonFinish);

    RoutineHandle timer;
};

} // namespace velmora

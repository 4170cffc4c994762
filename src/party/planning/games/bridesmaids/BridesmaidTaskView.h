#pragma once

#include "engine/ui/Label.h"
#include "engine/ui/controls/Button.h"
#include "engine/ui/controls/Slider.h"
#include "party/planning/games/bridesmaids/BridesmaidTaskData.h"
#include "ui_kit/thumbs/PictureView.h"

namespace velmora {

/// One wedding task on the bridesmaids step's task list: its picture, progress and countdown, and its buttons.
/// Its node is named by the task's id.
class BridesmaidTaskView : public Component {
public:
    void Set(const BridesmaidTaskData& task);
    /// The countdown's share of the bar and its time.
    void ShowTimeLeft(double secondsLeft, int totalSeconds);

    PIECE(PictureView, rawImgIcon);
    /// The task's name, since its picture carries no words.
    OPTIONAL_PIECE(Label, txtName);
    PIECE(Label, txtProgress);
    PIECE(Label, txtTimerProgress);
    PIECE(Slider, imgProgress);
    PIECE(Button, goRewardButton);
    PIECE(Button, goButton);
    PIECE(Button, goBridesmaidsInfoButton);
    bool hasPicture = false;
};

} // namespace velmora

#pragma once

#include <string>

#include "engine/input/Handlers.h"
#include "engine/ui/Label.h"
#include "engine/ui/controls/Button.h"
#include "shell/panels/Receiver.h"
#include "ui_kit/thumbs/PictureView.h"

namespace velmora {

/// The banner of one completed achievement, which goes by itself or when it is swiped away.
class InformPopupAchievementView : public Component, public DragHandler {
public:
    /// Slides in at that height, and starts its countdown.
    void PopulateData(const AchievementNotificationData& achievementData, float height);

    /// With its stage's id.
    Signal<std::string> onClick;
    Signal<> onGone;

private:
    void OnCreate() override;
    void OnDrag(const Pointer& pointer) override;
    void OnEndDrag(const Pointer& pointer) override;

    bool IsSwiped() const;
    void SetX(float x);
    float ShownX() const;
    Routine FadeOutAfter(double seconds);
    Routine SlideOut();

    PIECE(Button, button);
    PIECE(Label, txtName);
    PIECE(PictureView, imgThumb);
    PIECE(BetweenPosition, slideIn);
    PIECE(BetweenAlpha, fade);
    PIECE(BetweenFillRect, progressFill);
    PROPERTY(float, shownSeconds, 3);
    PROPERTY(float, swipeDistance, 5);

    std::string stageID;
    RoutineHandle countdown;
    float dragDifference = 0;
    bool isSlidingOut = false;
};

} // namespace velmora

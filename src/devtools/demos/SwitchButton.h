#pragma once

#include "base/Color.h"
#include "engine/ui/controls/Button.h"
#include "ui_kit/animators/Betweens.h"

namespace velmora {

/// A switch drawn by three animators: the thumb slides across and both parts take their "on" colours.
class SwitchButton : public Component {
public:
    void On();
    void Off();
    void ChangeState() { IsOn ? Off() : On(); }

    bool IsOn = false;
    PROPERTY(Color, Background, Color::White());
    PROPERTY(Color, Thumb, Color::White());

private:
    void OnCreate() override;
    void Play(bool isForward);

    PIECE(BetweenColor, BackgroundColorTrans);
    PIECE(BetweenColor, ThumbColorTween);
    PIECE(BetweenPosition, PositionThumbTween);
    PIECE(Button, btnSwitch);
};

} // namespace velmora

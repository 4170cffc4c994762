/*
 * Sets up three animators whose start is the off state and whose end is the on state, then plays
 * them together, forward for on and backward for off. A click flips the flag and the direction
 * with it.
 */
#include "devtools/demos/SwitchButton.h"

#include "engine/ui/graphics/Graphic.h"

namespace velmora {

REGISTER_COMPONENT(SwitchButton);

void SwitchButton::OnCreate() {
    const auto takeColors = [](BetweenColor& between, Color on) {
        // The colour that the part has at creation becomes its off colour.
        if (const Graphic* graphic = between.node->Get<Graphic>()) between.From = graphic->GetColor();
        between.To = on;
    };
    takeColors(*BackgroundColorTrans, Background);
    takeColors(*ThumbColorTween, Thumb);
    // The thumb's centre runs between the track's ends less its own half, so that it stays on the track.
    const float halfWidth = (BackgroundColorTrans->node->Size().x - PositionThumbTween->node->Size().x) / 2;
    const float y = PositionThumbTween->node->AnchoredPosition().y;
    // A track 100 wide with a thumb 40 wide gives a half width of 30, so x runs from -30 to 30
    // while y stays as laid out.
    PositionThumbTween->From = {-halfWidth, y};
    PositionThumbTween->To = {halfWidth, y};
    btnSwitch->onClick.Connect(this, &SwitchButton::ChangeState);
}

void SwitchButton::On() {
    IsOn = true;
    Play(true);
}

void SwitchButton::Off() {
    IsOn = false;
    Play(false);
}

void SwitchButton::Play(bool isForward) {
    BackgroundColorTrans->Play(isForward);
    ThumbColorTween->Play(isForward);
    PositionThumbTween->Play(isForward);
}

} // namespace velmora

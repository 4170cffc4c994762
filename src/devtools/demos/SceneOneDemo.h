#pragma once

#include "base/Color.h"
#include "engine/ui/controls/Button.h"
#include "ui_kit/animators/Betweens.h"

namespace velmora {

/// A title screen that the value animators play: a hedgehog runs its loops, then the second screen fades in and the
/// island, the clouds and the title come to it.
class SceneOneDemo : public Component {
public:
    void OnHedgehogLoopEnter();
    void OnSecondScreenFinish();
    void RandomRotateTitle();
    void OnTapToPlayClicked();

    static constexpr Color WhiteTransperant{1, 0.88235295f, 1, 0};
    static constexpr int kLoopsBeforeSecondScreen = 5;
    static constexpr size_t kHedgehogFramesKept = 3;

    int loopHedgehogCounter = 0;

private:
    void OnCreate() override;
    void OnStarted() override;

    PIECE(BetweenSprites, HedgehogTransit);
    PIECE(BetweenSprites, SquirelTransit);
    PIECE(BetweenColor, SecondScreenTransit);
    PIECE(BetweenAlpha, ColoredTitleTransit);
    PIECE(BetweenAlpha, SplashScreen);
    /// The title tilts about both axes: this turns it about x, `ColoredTitleTiltTransit` about y.
    PIECE(BetweenRotation, ColoredTitleRotationTransit);
    PIECE(BetweenRotation, ColoredTitleTiltTransit);
    PIECE(BetweenRotation, RingTransit);
    PIECE(BetweenScale, StratoTransit);
    PIECE(BetweenScale, SeaTransit);
    PIECE(BetweenPosition, CloudLeftTransit);
    PIECE(BetweenPosition, CloudRightTransit);
    PIECE(BetweenPosition, IslandTransit);
    PIECE(BetweenPosition, StartTransit);
    PIECE(Node, LoadingBackground);
    PIECE(Button, btnTitle);
    PIECE(Button, btnTapToPlay);
};

} // namespace velmora

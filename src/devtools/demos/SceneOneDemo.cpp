/*
 * Chains animators through their finish events. Each end of the hedgehog's animation restarts it
 * and is counted, and the fifth starts the second screen's fade; the end of that fade plays it
 * back and sets the scenery moving. Apart from this chain, a click on the title tilts it at
 * random, and a tap to play runs the splash screen backwards.
 */
#include "devtools/demos/SceneOneDemo.h"

#include <algorithm>

#include "engine/Random.h"
#include "shell/GUIManager.h"

namespace velmora {

REGISTER_COMPONENT(SceneOneDemo);

void SceneOneDemo::OnStarted() {
    GUIManager::instance->TransitionToThisScene();
}

void SceneOneDemo::OnCreate() {
    // What the second screen brings waits at its beginning: off the screen, or not yet shown.
    for (BetweenBase* between :
         std::initializer_list<BetweenBase*>{ColoredTitleTransit, StratoTransit, CloudLeftTransit, CloudRightTransit,
                                             SeaTransit, IslandTransit, StartTransit, SecondScreenTransit}) {
        between->ResetToBeginning();
    }
    SplashScreen->ResetToEnd();
    HedgehogTransit->OnFinish.Connect(this, &SceneOneDemo::OnHedgehogLoopEnter);
    SecondScreenTransit->OnFinish.Connect(this, &SceneOneDemo::OnSecondScreenFinish);
    btnTitle->onClick.Connect(this, &SceneOneDemo::RandomRotateTitle);
    btnTapToPlay->onClick.Connect(this, &SceneOneDemo::OnTapToPlayClicked);
}

void SceneOneDemo::OnHedgehogLoopEnter() {
    std::vector<SpritePtr>& frames = HedgehogTransit->Sprites;
    // After the first pass only the last three frames stay, in reverse: ten frames numbered 0 to 9
    // become 9, 8, 7. Later passes find three frames and leave their order alone.
    if (frames.size() > kHedgehogFramesKept) {
        std::vector<SpritePtr> lastFramesBackwards(frames.rbegin(), frames.rbegin() + kHedgehogFramesKept);
        frames = std::move(lastFramesBackwards);
    }
    HedgehogTransit->Duration = 1.2f;
    HedgehogTransit->ResetToBeginning();
    HedgehogTransit->PlayForward();
    if (++loopHedgehogCounter == kLoopsBeforeSecondScreen) SecondScreenTransit->PlayForward();
}

void SceneOneDemo::OnSecondScreenFinish() {
    // The handler goes first, or the end of the reverse play would call it again. The reverse then
    // runs to the new From colour, whose alpha is zero.
    SecondScreenTransit->ClearOnFinishEvents();
    SecondScreenTransit->From = WhiteTransperant;
    SecondScreenTransit->PlayReverse();
    for (BetweenBase* between :
         std::initializer_list<BetweenBase*>{ColoredTitleTransit, StratoTransit, CloudLeftTransit, CloudRightTransit,
                                             SeaTransit, IslandTransit, RingTransit, StartTransit}) {
        between->PlayForward();
    }
}

void SceneOneDemo::RandomRotateTitle() {
    const float x = Random::Range(-20.f, 20.f);
    const float y = Random::Range(-20.f, 20.f);
    // Both angles follow this one animator's state: at rest they become the new ends and play
    // forward, in motion they become the new starts and play back.
    const bool wasActive = ColoredTitleRotationTransit->Active;
    for (auto [between, angle] :
         {std::pair{ColoredTitleRotationTransit.Get(), x}, {ColoredTitleTiltTransit.Get(), y}}) {
        (wasActive ? between->From : between->To) = angle;
        between->Play(!wasActive);
    }
}

void SceneOneDemo::OnTapToPlayClicked() {
    SplashScreen->PlayReverse();
    LoadingBackground->SetActive(true);
}

} // namespace velmora

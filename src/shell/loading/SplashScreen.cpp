#include "shell/loading/SplashScreen.h"

#include "engine/scene/Scenes.h"
#include "engine/time/Time.h"
#include "shell/screen/ScreenSafeAreaResizer.h"

namespace velmora {
namespace {

/// A phone with a notch takes a moment to settle on its safe area.
constexpr double kNotchSeconds = 1;
/// The dark ground that the backdrop takes meanwhile.
constexpr Color kNotchGround{0.13333f, 0, 0.17647f, 1};

} // namespace

REGISTER_COMPONENT(SplashScreen);

Routine SplashScreen::Run() {
    if (ScreenSafeAreaResizer::HaveNotch()) {
        bgImage->SetColor(kNotchGround);
        co_await Seconds(kNotchSeconds);
    }
    bgImage->SetColor(Color::White());
    // A long pause may have sent the player on already.
    if (Scenes::Current().IsLoading()) co_return;

    const auto login = Scenes::Current().LoadInBackground("Login");
    login->allowActivation = false;
    for (float elapsed = 0; elapsed < AnimationDuration; elapsed += Time::Delta()) {
        imgSplash->SetAlpha(elapsed / AnimationDuration);
        co_await NextFrame();
    }
    imgSplash->SetAlpha(1);
    login->allowActivation = true;
}

} // namespace velmora

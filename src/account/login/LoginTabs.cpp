/*
 * Switches between the login form and the create-lady view, either at once or with a short fade. A
 * header tap starts `FadeTo`, which blends both canvases and then calls `Login`, whose methods
 * come back to `Show` for the final state. `IsOnLogin` changes only in `Show`, so during a fade it
 * still names the old tab.
 */
#include "account/login/LoginTabs.h"

#include "account/login/Login.h"
#include "account/login/LoginHeaderButton.h"
#include "account/login/StartupServices.h"
#include "core/ports/TutorialPort.h"
#include "shell/GUIManager.h"

namespace velmora {

REGISTER_COMPONENT(LoginTabs);

void LoginTabs::OnCreate() {
    btnHeaderGuest->button->onClick.Connect(this, &LoginTabs::OnHeaderPlayNowClicked);
    btnHeaderLogin->button->onClick.Connect(this, &LoginTabs::OnHeaderLoginClicked);
}

void LoginTabs::Show(Tab tab) {
    // A fade left running would go on blending over the state set here.
    HeaderRoutine.Stop();
    IsOnLogin = tab == Tab::Login;
    headerContainer->SetActive(true);
    loginCanvas->SetActive(IsOnLogin);
    createLadyCanvas->SetActive(!IsOnLogin);
    btnHeaderLogin->SetSelected(IsOnLogin);
    btnHeaderGuest->SetSelected(!IsOnLogin);
    Blend(IsOnLogin ? 1 : 0);
}

void LoginTabs::HideBoth() {
    HeaderRoutine.Stop();
    headerContainer->SetActive(false);
    loginCanvas->SetActive(false);
    createLadyCanvas->SetActive(false);
}

void LoginTabs::OnHeaderPlayNowClicked() {
    // Taps are ignored during a fade and on the tab already shown, so two fades cannot compete.
    if (HeaderRoutine.IsRunning() || !IsOnLogin) return;
    GUIManager::instance->SetPerformance(Performance::High);
    startupServices->LogTutorialStartOnce();
    HeaderRoutine = StartRoutine(FadeTo(Tab::CreateLady));
}

void LoginTabs::OnHeaderLoginClicked() {
    if (HeaderRoutine.IsRunning() || IsOnLogin) return;
    GUIManager::instance->SetPerformance(Performance::Optimized);
    Ports::tutorial->Destroy();
    HeaderRoutine = StartRoutine(FadeTo(Tab::Login));
}

Routine LoginTabs::FadeTo(Tab tab) {
    // Both must be active during the fade, as one appears while the other disappears.
    loginCanvas->SetActive(true);
    createLadyCanvas->SetActive(true);
    for (float elapsed = 0; elapsed < fadeSeconds; elapsed += Time::Delta()) {
        // With 0.15 seconds and 0.05 elapsed, progress is a third: the login share is 0.33 on the
        // way to login and 0.67 on the way back.
        const float progress = elapsed / fadeSeconds;
        Blend(tab == Tab::Login ? progress : 1 - progress);
        co_await NextFrame();
    }
    // The loop stops short of full progress, so the exact end values come from the `Show` that
    // these methods call.
    tab == Tab::Login ? login->ShowLogin() : login->ShowCreateLady();
}

void LoginTabs::Blend(float loginShare) {
    loginCanvas->SetAlpha(loginShare);
    createLadyCanvas->SetAlpha(1 - loginShare);
    // The end of a fade resets its tab, which would undo a tap made meanwhile.
    loginCanvas->SetCatchesTaps(loginShare == 1);
    // The exact comparison is intended: at any share between 0 and 1 neither canvas catches taps.
    createLadyCanvas->SetCatchesTaps(loginShare == 0);
    imgOverlay->SetAlpha(loginShare);
    headerContainer->SetColor(Lerp(showLadyHeaderColor, Color::White(), loginShare));

    // Slides the line between the two headers: with the guest header at 100 and the login header
    // at 300, a share of 0.25 puts it at 150. Its height is kept.
    const float x = Lerp(btnHeaderGuest->node->LocalPosition().x, btnHeaderLogin->node->LocalPosition().x, loginShare);
    headerActiveLine->SetLocalPosition({x, headerActiveLine->LocalPosition().y});
}

} // namespace velmora

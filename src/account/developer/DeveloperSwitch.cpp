/*
 * Recognizes the hidden gesture and switches developer mode on. Taps and arrow keys both end in
 * `DebugToggle`, which moves a counter through `kGesture` while the hold lasts; letting go sets it
 * back to zero.
 */
#include "account/developer/DeveloperSwitch.h"

#include <array>

#include "account/developer/LoginHoldDownChecker.h"
#include "account/login/Login.h"
#include "account/login/panels/LoginPanels.h"
#include "core/analytics/AnalyticsManager.h"
#include "engine/input/Input.h"

namespace velmora {
namespace {

using enum DeveloperSwitch::Side;
constexpr std::array kGesture = {Left, Left, Right, Left};

} // namespace

REGISTER_COMPONENT(DeveloperSwitch);

void DeveloperSwitch::OnCreate() {
    debugHoldDown->onRelease.Connect(this, [this] { DebugToggleDeviceCounter = 0; });
    btnHiddenLeft->onClick.Connect(this, [this] { DebugToggle(Left); });
    btnHiddenRight->onClick.Connect(this, [this] { DebugToggle(Right); });
    btnDebug->onClick.Connect(this, [this] { loginPanels->Show(debugPanel); });
}

void DeveloperSwitch::OnFrame() {
    if (Input::KeyDown(Key::Left)) DebugToggle(Left);
    if (Input::KeyDown(Key::Right)) DebugToggle(Right);
}

void DeveloperSwitch::DebugToggle(Side side) {
    // A wrong side is ignored and keeps the progress: left, right, left, right, left counts 1, 1,
    // 2, 3, 4 and so completes the gesture.
    if (!debugHoldDown->isKeyDown || side != kGesture.at(DebugToggleDeviceCounter)) return;
    if (++DebugToggleDeviceCounter == kGesture.size()) TurnOn();
}

void DeveloperSwitch::TurnOn() {
    // Must go back to zero here, or the next tap would read past the end of `kGesture`.
    DebugToggleDeviceCounter = 0;
    login->DEV_MODE = true;
    AnalyticsManager::ShouldLogAnalytics = false;
    btnDebug->SetActive(true);
    login->GetServerInfo("development", {login, &Login::ShowLogin});
}

} // namespace velmora

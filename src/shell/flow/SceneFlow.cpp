#include "shell/flow/SceneFlow.h"
#include "engine/ui/graphics/Group.h"

#include <algorithm>
#include <array>

#include "base/Log.h"
#include "core/analytics/AnalyticsManager.h"
#include "core/ports/ChatPort.h"
#include "core/ports/PaymentsPort.h"
#include "core/ports/Signals.h"
#include "core/ports/TutorialPort.h"
#include "core/state/StaticData.h"
#include "engine/Engine.h"
#include "engine/input/Input.h"
#include "engine/ui/Label.h"
#include "shell/GUIManager.h"
#include "shell/hud/FooterBar.h"
#include "shell/hud/GUIManagerExtendedHeader.h"
#include "shell/hud/HeaderBar.h"
#include "ui_kit/pickers/DropdownMenuController.h"
#include "ui_kit/rewards/RewardsDrawer.h"

namespace velmora {
namespace {

constexpr std::array kScenesWithoutBars{"Splash", "Login", "CreateLady"};
constexpr std::array kScenesWithoutNotices{"Login", "CreateLady", "Guilds", "City", "MallStreet", "FurnitureStreet"};

/// After this long under the cover, the player may use the bars to go elsewhere.
constexpr float kPatienceSeconds = 5;

bool IsAmong(const auto& scenes, std::string_view scene) {
    return std::ranges::find(scenes, scene) != scenes.end();
}

bool IsAtOwnHome() {
    return GUIManager::instance->currentScene == "Home" && StaticData.IsOwnProfileSelected();
}

void ShowBarsFor(const std::string& scene) {
    GUIManager& shell = *GUIManager::instance;
    const bool hasBars = !IsAmong(kScenesWithoutBars, scene);
    shell.Header->SetActive(hasBars);
    shell.extendedHeader->SetActive(hasBars);
    shell.Footer->SetActive(hasBars);
    shell.ShowPlaceGlow(true);
    shell.panelContainer->SetOffsets({0, hasBars ? shell.Footer->node->Height() : 0},
                                     {0, hasBars ? -shell.Header->node->Height() : 0});
}

} // namespace

REGISTER_COMPONENT(SceneFlow);

void SceneFlow::OnCreate() {
    Scenes::Current().onLoaded.ConnectBuiltIn(this, &SceneFlow::OnSceneLoaded);
    Scenes::onMissing.ConnectBuiltIn(this, &SceneFlow::OnSceneMissing);
}

void SceneFlow::OnFrame() {
    if (Input::KeyDown(Key::Escape)) GoBack();
    // The old scene stays until the cover has hidden it.
    if (IsLeaving()) {
        asyncSceneLoading->allowActivation = splashScreen->Factor >= 1;
        asyncSceneLoading->isHidden = asyncSceneLoading->allowActivation;
    }
    coveredSeconds = IsCovered() && !IsLeaving() ? coveredSeconds + Time::Delta() : 0;
    if (fadesAtFrame != 0 && Time::FrameCount() >= fadesAtFrame) FadeCover();
    GuardBars();
    PrepareBars();
    ShowOneBusyCircle();
}

// The cover turns a circle of its own below the logo: the busy circle of a request that a scene sends behind it would
// stand over the logo as a second one.
void SceneFlow::ShowOneBusyCircle() {
    const bool isShown = !splashScreen->node->IsActiveInTree();
    if (loadingCircleFace->IsActive() != isShown) loadingCircleFace->SetActive(isShown);
}

// The bars stay in sight above the cover, but a tap on them must not cut into a change or a scene's set-up.
void SceneFlow::GuardBars() {
    const bool areUsable = !IsLeaving() && (!IsCovered() || coveredSeconds >= kPatienceSeconds);
    const GUIManager& shell = *GUIManager::instance;
    for (Node* bar : {shell.Header->node, shell.extendedHeader->node, shell.Footer->node}) {
        bar->GetOrAdd<Group>()->SetCatchesTaps(areUsable);
    }
}

// Hidden bars come into sight in the frame that brings a scene with them, as after signing in: their words and numbers
// are made while the cover comes up, so that frame makes only the scene's own.
void SceneFlow::PrepareBars() {
    const GUIManager& shell = *GUIManager::instance;
    const std::string_view next = Scenes::Current().PendingName();
    if (next.empty() || IsAmong(kScenesWithoutBars, next) || shell.Header->IsActive()) return;
    if (!Engine::Current().FrameHasTimeLeft()) return;
    shell.Header->MakeGlyphsAhead();
    Label::MakeGlyphsOf(*shell.extendedHeader->node);
    Label::MakeGlyphsOf(*shell.Footer->node);
}

void SceneFlow::Leave(const std::string& scene, bool async) {
    if (scene.empty() || (IsLeaving() && scene != kLogin) || IsHeldByLeaveHandler(scene)) return;
    if (Scenes::Exists(scene)) return BeginChange(scene, async);

    Log::Warning("There is no scene \"{}\"", scene);
    Scenes::onMissing(scene);
}

bool SceneFlow::IsHeldByLeaveHandler(const std::string& scene) {
    auto& handler = GUIManager::instance->onExitCurrentSceneAction;
    // Her login is gone already, so there is nothing to stay for.
    if (scene == kLogin) handler = {};
    if (!handler || Ports::tutorial->IsActive()) return false;
    ++changesHeld;
    handler(scene, true);
    return true;
}

void SceneFlow::BeginChange(const std::string& scene, bool async) {
    GUIManager& shell = *GUIManager::instance;
    ++changesBegun;
    if (!Ports::tutorial->IsActive()) shell.onLeavingScene(scene);
    if (scene != kLogin && !shell.currentScene.empty()) StaticData.ValidationPush(shell.currentScene);
    if (heldBack && heldBack->scene == scene) StaticData.scenesTimeline = std::move(heldBack->earlier);
    heldBack.reset();
    shell.CloseAllPanelOpenPanels();
    shell.onBackInScene = {};
    shell.CloseExtendedFooter();
    shell.extendedHeader->Hide();
    shell.OnNotificationsDataUpdate.Clear();
    LoadBehindCover(scene, async);
    GuardBars();

    if (TutorialData.isEnabled) TutorialData.isChangingScenes = true;
    if (scene == kLogin) {
        Ports::tutorial->Destroy();
        session->EndLogin();
        // The old login's notice must not wait for the next login, tutorial or not.
        noticeChain->Clear();
        // However the login ended, the next one must ask the store for what is paid and not yet delivered.
        Ports::payments->ResetPaymentsInitialization();
    } else if (StaticData.IapPurchaseStarted) {
        Ports::payments->ResetPaymentsInitialization();
        Ports::payments->Init();
    }
}

void SceneFlow::LoadBehindCover(const std::string& scene, bool async) {
    isChanging = true;
    fadesAtFrame = 0;
    splashScreen->PlayForward();
    asyncSceneLoading = Scenes::Current().LoadInBackground(scene);
    asyncSceneLoading->allowActivation = !async;
    if (async) return GUIManager::instance->SetPerformance(Performance::High, splashScreen->Duration);

    splashScreen->SnapTo(true);
    asyncSceneLoading->progress = SceneLoad::kReady;
}

void SceneFlow::OnSceneLoaded(const std::string& scene) {
    GUIManager& shell = *GUIManager::instance;
    isChanging = IsLeaving();
    shell.previousScene = std::exchange(shell.currentScene, scene);
    // Her own home is where every way back ends: Back there leaves it for nothing that she saw before.
    if (IsAtOwnHome()) StaticData.scenesTimeline.clear();
    ShowBarsFor(scene);
    shell.GetNotificationsFlags();
    shell.CloseAllPanelOpenPanels();
    Ports::chat->OnSceneUnload();
    shell.LoadingIndicatorClear();
    shell.SetPerformance(Performance::Optimized);
    AnalyticsManager::LogSceneVisitEvent();
    if (std::exchange(showsOnceLoaded, false)) Show();
}

void SceneFlow::OnSceneMissing() {
    if (IsLeaving() || !std::exchange(isChanging, false)) return;
    StaticData.ValidationPop();
    Uncover();
}

void SceneFlow::Show() {
    // A late answer to the scene that is being left must not uncover it.
    if (IsLeaving()) return;
    GUIManager& shell = *GUIManager::instance;
    showsOnceLoaded = isChanging || shell.currentScene != Scenes::Current().ActiveName();
    if (showsOnceLoaded) return;

    Uncover();
    if (Ports::tutorial->IsActive()) return;
    if (!IsAmong(kScenesWithoutNotices, shell.currentScene)) shell.GetInformPopup();
    if (shell.currentScene == "Home") shell.GetGiftsPopup("load_page");
}

// The cover begins to fade in the next frame. What it hides is not drawn, so the frame that builds a scene or fills it
// in does not also make all of its meshes and read its pictures: the next one does that, and is the first to show it.
void SceneFlow::Uncover() {
    if (fadesAtFrame == 0) fadesAtFrame = Time::FrameCount() + 1;
    GuardBars();
    if (TutorialData.isEnabled) TutorialData.isChangingScenes = false;
}

void SceneFlow::FadeCover() {
    fadesAtFrame = 0;
    splashScreen->PlayReverse();
}

// Once it is to fade, the scene counts as shown.
bool SceneFlow::IsCovered() const {
    return splashScreen->IsActive() && splashScreen->Direction() == BetweenBase::DirectionType::Forward &&
           fadesAtFrame == 0;
}

void SceneFlow::GoBack() {
    if (Ports::tutorial->IsActive() || DropdownMenuController::CloseOpenOnBack()) return;
    if (GUIManager::instance->Footer->CloseMenuOnBack() || panelHost->CloseForBack()) return;
    bool isTakenByScene = false;
    GUIManager::instance->onBackInScene(&isTakenByScene);
    if (isTakenByScene || RewardsDrawer::CloseOpenOnBack()) return;

    auto earlier = StaticData.scenesTimeline;
    if (earlier.empty()) return;
    const std::string target = std::move(earlier.back());
    earlier.pop_back();
    const int held = changesHeld;
    heldBack = HeldBack{target, std::move(earlier)};
    Leave(target, true);
    if (changesHeld == held) heldBack.reset();
}

void SceneFlow::GoHome() {
    if (IsLeaving()) return;
    GUIManager::instance->CloseAllPanelOpenPanels();
    if (IsAtOwnHome()) return Ports::onClosePetOrBoyfriend();

    GUIManager::instance->Footer->pulseBtnHome->SetPulsing(false);
    StaticData.SelectOwnProfile();
    Leave("Home", true);
}

void SceneFlow::GoToCity() {
    if (IsLeaving()) return;
    GUIManager::instance->CloseAllPanelOpenPanels();
    if (GUIManager::instance->currentScene == "City") return;

    GUIManager::instance->Footer->pulseBtnCity->SetPulsing(false);
    Leave("City", true);
}

} // namespace velmora

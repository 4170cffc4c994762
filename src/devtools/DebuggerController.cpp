/*
 * Wires the debug panel's buttons to the log list, the console, the cache and logging switches,
 * and a set of guides. Switches go through Bind, which runs a plain function and then refreshes
 * the texts, so these always follow the state that the functions changed. A guide button closes
 * the panel and starts one routine on a new tutorial overlay. The guide's finish action then
 * undoes what its start set up, so a guide has to call it to make room for the next.
 */
#include "devtools/DebuggerController.h"

#include "base/Log.h"
#include "core/net/eTagCache.h"
#include "core/state/ServerData.h"
#include "devtools/DebugLogView.h"
#include "devtools/FpsCounter.h"
#include "devtools/MyConsole.h"
#include "platform/Platform.h"
#include "platform/net/HttpClient.h"
#include "shell/screen/EngineLog.h"
#include "tutorial/Tutorial.h"
#include "tutorial/features/ApartmentTutorial.h"
#include "tutorial/scripts/mall/MallTutorial.h"
#include "tutorial/scripts/wardrobe/WardrobeTutorial.h"

namespace velmora {
namespace {

void ClearCache() {
    eTagCache::ClearCache();
    Platform::Current().http.ClearCache();
}

void ToggleCache() {
    ServerData.enabled_etag_cache = !ServerData.enabled_etag_cache;
    Platform::Current().http.isCacheEnabled = !Platform::Current().http.isCacheEnabled;
}

void ToggleNetworkErrors() {
    ServerData.logging_network_errors = !ServerData.logging_network_errors;
}

void ToggleFps() {
    // The reference is to the one counter, which Instance makes if it is not there yet.
    FpsCounter& counter = *FpsCounter::Instance();
    counter.IsFpsShowing() ? counter.Hide() : counter.Show();
}

// The guides that no step of the list leads to. Each runs on an overlay of its own, as the first play would, and the
// overlay goes when it ends.
void GuideFurniture(Tutorial& overlay, Action onFinished) {
    MallTutorial& mall = overlay.Script(&Tutorial::mallTutorial);
    // Set before the routine starts, so that even a guide that ends at once finds it.
    mall.onFinished = std::move(onFinished);
    overlay.StartRoutine(mall.BuyFurnitureItems());
}

void GuidePetClothes(Tutorial& overlay, Action onFinished) {
    MallTutorial& mall = overlay.Script(&Tutorial::mallTutorial);
    mall.onFinished = std::move(onFinished);
    overlay.StartRoutine(mall.BuyPetClothes());
}

void GuidePetLook(Tutorial& overlay, Action onFinished) {
    WardrobeTutorial& wardrobe = overlay.Script(&Tutorial::wardrobeTutorial);
    wardrobe.onFinished = std::move(onFinished);
    overlay.StartRoutine(wardrobe.SavePetLook());
}

void GuidePlaceChair(Tutorial& overlay, Action onFinished) {
    ApartmentTutorial& apartment = overlay.Script(&Tutorial::apartmentTutorial);
    apartment.onFinished = std::move(onFinished);
    overlay.StartRoutine(apartment.LeadToFirstChair());
}

} // namespace

REGISTER_COMPONENT(DebuggerController);

void DebuggerController::OnCreate() {
    // From now on it collects; a player who never comes here pays nothing for it.
    MyConsole::Init();

    // These two go straight to the log view, since they change nothing that the button texts tell.
    btnShowLogs->onClick.Connect(goLogsContainer, &DebugLogView::ShowLogs);
    btnHideLogs->onClick.Connect(goLogsContainer, &DebugLogView::HideLogs);
    Bind(*btnClearLogs, &EngineLog::Clear);
    Bind(*btnSendLogs, [] { Log::Info("Send Logs"); });
    Bind(*btnConsole, [] { MyConsole::Init().ToggleVisibility(); });
    Bind(*btnClearCache, &ClearCache);
    Bind(*btnToggleCache, &ToggleCache);
    Bind(*btnToggleNetworkErrors, &ToggleNetworkErrors);
    Bind(*btnToggleFps, &ToggleFps);
    btnGuideFurniture->onClick.Connect(this, [this] { StartGuide(&GuideFurniture); });
    btnGuidePlaceChair->onClick.Connect(this, [this] { StartGuide(&GuidePlaceChair); });
    btnGuidePetClothes->onClick.Connect(this, [this] { StartGuide(&GuidePetClothes); });
    btnGuidePetLook->onClick.Connect(this, [this] { StartGuide(&GuidePetLook); });
    // The switches outlast the panel, so a newly made one has to read their present state.
    SetButtonsTexts();
}

void DebuggerController::StartGuide(void (*start)(Tutorial& overlay, Action onFinished)) {
    // One overlay at a time: a second guide would share the enabled flag with the first, and
    // whichever ended first would clear it for both.
    if (Tutorial::instance) return Log::Warning("A guide is under way already");
    // From here on no member of the panel is used, only the parameter and the overlay.
    Close();
    // The screens report to a guide only while the first play is on; it is, for as long as this guide lasts.
    TutorialData.isEnabled = true;
    Tutorial& overlay = Tutorial::Create();
    // The finish action is tied to the overlay and not to this panel, which has been closed by
    // then.
    start(overlay, {&overlay, [&overlay] {
                        // The flag goes off before the overlay that owns this action is destroyed.
                        TutorialData.isEnabled = false;
                        overlay.DestroyTutorial();
                    }});
}

void DebuggerController::Bind(Button& button, void (*action)()) {
    // All three texts are set after any action, so an action need not know which text it affects.
    button.onClick.Connect(this, [this, action] {
        action();
        SetButtonsTexts();
    });
}

void DebuggerController::SetButtonsTexts() {
    toggleCacheBtnTxt->SetText(ServerData.enabled_etag_cache ? "Disable Cache" : "Enable Cache");
    toggleNetworkErrorsBtnTxt->SetText(ServerData.logging_network_errors ? "Disable Network Errors"
                                                                         : "Enable Network Errors");
    // Asking for the state makes the counter too, so it exists, hidden, as soon as the panel has
    // been created.
    toggleFpsBtnTxt->SetText(FpsCounter::Instance()->IsFpsShowing() ? "Hide FPS" : "Show FPS");
}

} // namespace velmora

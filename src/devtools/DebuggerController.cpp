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
    FpsCounter& counter = *FpsCounter::Instance();
    counter.IsFpsShowing() ? counter.Hide() : counter.Show();
}

} // namespace

REGISTER_COMPONENT(DebuggerController);

void DebuggerController::OnCreate() {
    // From now on it collects; a player who never comes here pays nothing for it.
    MyConsole::Init();

    btnShowLogs->onClick.Connect(goLogsContainer, &DebugLogView::ShowLogs);
    btnHideLogs->onClick.Connect(goLogsContainer, &DebugLogView::HideLogs);
    Bind(*btnClearLogs, &EngineLog::Clear);
    Bind(*btnSendLogs, [] { Log::Info("Send Logs"); });
    Bind(*btnConsole, [] { MyConsole::Init().ToggleVisibility(); });
    Bind(*btnClearCache, &ClearCache);
    Bind(*btnToggleCache, &ToggleCache);
    Bind(*btnToggleNetworkErrors, &ToggleNetworkErrors);
    Bind(*btnToggleFps, &ToggleFps);
    SetButtonsTexts();
}

void DebuggerController::Bind(Button& button, void (*action)()) {
    button.onClick.Connect(this, [this, action] {
        action();
        SetButtonsTexts();
    });
}

void DebuggerController::SetButtonsTexts() {
    toggleCacheBtnTxt->SetText(ServerData.enabled_etag_cache ? "Disable Cache" : "Enable Cache");
    toggleNetworkErrorsBtnTxt->SetText(ServerData.logging_network_errors ? "Disable Network Errors"
                                                                         : "Enable Network Errors");
    toggleFpsBtnTxt->SetText(FpsCounter::Instance()->IsFpsShowing() ? "Hide FPS" : "Show FPS");
}

} // namespace velmora

/*
 * Declares the debug panel, whose buttons and labels come from its template and are wired once on
 * creation.
 */
#pragma once

#include "engine/ui/Label.h"
#include "ui_kit/panels/PanelController.h"

namespace velmora {

// Named here only as a reference in a signature, so the declaration is enough.
class Tutorial;

class DebugLogView;

/// The debug panel, "Prefabs/Global/DebugPanel": the log, and switches that last until the process ends.
class DebuggerController : public PanelController {
private:
    void OnCreate() override;

    // Takes a plain function pointer, so an action cannot capture anything and works on global
    // state.
    void Bind(Button& button, void (*action)());
    void SetButtonsTexts();
    // The function given must see that onFinished is called when its guide ends.
    void StartGuide(void (*start)(Tutorial& overlay, Action onFinished));

    PIECE(DebugLogView, goLogsContainer);
    PIECE(Button, btnShowLogs);
    PIECE(Button, btnHideLogs);
    PIECE(Button, btnClearLogs);
    PIECE(Button, btnSendLogs);
    PIECE(Button, btnConsole);
    PIECE(Button, btnClearCache);
    PIECE(Button, btnToggleCache);
    PIECE(Button, btnToggleNetworkErrors);
    PIECE(Button, btnToggleFps);
    PIECE(Button, btnGuideFurniture);
    PIECE(Button, btnGuidePlaceChair);
    PIECE(Button, btnGuidePetClothes);
    PIECE(Button, btnGuidePetLook);
    PIECE(Label, toggleCacheBtnTxt);
    PIECE(Label, toggleNetworkErrorsBtnTxt);
    PIECE(Label, toggleFpsBtnTxt);
};

} // namespace velmora

/*
 * Creates the debug panel from its prefab inside the shared panel container and opens it, unless
 * the container already has a "DebugPanel".
 */
#include "account/developer/DebugPanel.h"

#include "engine/templates/Templates.h"
#include "shell/GUIManager.h"
#include "ui_kit/panels/PanelController.h"

namespace velmora {

void OpenDebugPanel() {
    Node* const container = GUIManager::instance->panelContainer;
    if (container->Find("DebugPanel")) return;
    if (auto* panel = Templates::Create<PanelController>("Prefabs/Global/DebugPanel", container)) panel->Open();
}

} // namespace velmora

#include "shell/hud/BarsShade.h"

#include "engine/ui/graphics/Group.h"
#include "shell/GUIManager.h"
#include "shell/hud/FooterBar.h"
#include "shell/hud/GUIManagerExtendedHeader.h"
#include "shell/hud/HeaderBar.h"
#include "ui_kit/panels/PopupController.h"

namespace velmora {

REGISTER_COMPONENT(BarsShade);

void BarsShade::OnLateFrame() {
    const GUIManager* shell = node->Get<GUIManager>();
    if (!shell) return;
    Color strongest{0, 0, 0, 0};
    for (const Ref<PopupController>& popup : PopupController::Open()) {
        // The shell's own layers above the bars dim them already.
        const bool isBelowBars = !popup->node->IsWithin(shell->node) || popup->node->IsWithin(shell->panelContainer);
        if (!isBelowBars) continue;
        if (const Color shade = popup->Shade(); shade.a > strongest.a) strongest = shade;
    }
    if (strongest.a > 0 && material->shade != strongest) material->shade = strongest;
    for (Node* bar : {shell->Header->node, shell->extendedHeader->node, shell->Footer->node})
        Shade(bar, strongest.a > 0);
}

void BarsShade::Shade(Node* bar, bool isShaded) const {
    Group* group = bar ? bar->Get<Group>() : nullptr;
    if (!group) return;
    // Without a dim the bars keep no material, which would cost them their plain drawing.
    const MaterialPtr wanted = isShaded ? material : nullptr;
    if (group->GetMaterial() != wanted) group->SetMaterial(wanted);
}

} // namespace velmora

/*
 * Copies the dim of the strongest popup below the bars onto a cover on the header and another on
 * the footer. It runs late in each frame and works out the shade afresh, so the covers are hidden
 * again once no such popup is left.
 */
#include "shell/hud/BarsShade.h"

#include "engine/ui/graphics/Graphic.h"
#include "shell/GUIManager.h"
#include "shell/hud/FooterBar.h"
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
        // Shades don't add up: alphas of 0.4 and 0.7 give 0.7.
        if (const Color shade = popup->Shade(); shade.a > strongest.a) strongest = shade;
    }
    Shade(headerCover, shell->Header->node, strongest);
    Shade(footerCover, shell->Footer->node, strongest);
}

void BarsShade::Shade(Ref<Node>& cover, Node* bar, Color shade) {
    // Looked up by name and then kept; while it is missing, the search repeats.
    if (!cover && bar) cover = bar->Find("barsShade");
    if (!cover) return;
    const bool isShown = shade.a > 0;
    if (cover->IsActive() != isShown) cover->SetActive(isShown);
    if (!isShown) return;
    if (Graphic* graphic = cover->Get<Graphic>(); graphic && graphic->GetColor() != shade) graphic->SetColor(shade);
}

} // namespace velmora

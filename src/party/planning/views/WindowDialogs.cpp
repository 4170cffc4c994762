/*
 * Moves a step's dialogs up to the planning window and remembers the moved ones, which are all
 * that closing and dropping act on.
 */
#include "party/planning/views/WindowDialogs.h"

#include "party/planning/PartyPlanningController.h"
#include "ui_kit/panels/PopupController.h"

namespace velmora {

void WindowDialogs::Lift(const Node& step, std::initializer_list<Node*> dialogs) {
    const PartyPlanningController* window = step.GetInParents<PartyPlanningController>();
    if (!window) return;
    for (Node* dialog : dialogs) {
        // A dialog that already lies directly under the window is skipped, so lifting it again
        // does not list it twice.
        if (!dialog || dialog->Parent() == window->node) continue;
        dialog->SetParent(window->node, Keep::Local);
        lifted.emplace_back(dialog);
    }
}

void WindowDialogs::Close() {
    for (const Ref<Node>& dialog : lifted) {
        if (!dialog || !dialog->IsActive()) continue;
        if (auto* popup = dialog->GetInChildren<PopupController>(Search::All)) popup->HideElements();
    }
}

void WindowDialogs::Drop() {
    for (const Ref<Node>& dialog : lifted)
        if (dialog) dialog->Destroy();
    lifted.clear();
}

} // namespace velmora

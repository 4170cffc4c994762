#include "party/planning/views/WindowDialogs.h"

#include "party/planning/PartyPlanningController.h"

namespace velmora {

void WindowDialogs::Lift(const Node& step, std::initializer_list<Node*> dialogs) {
    const PartyPlanningController* window = step.GetInParents<PartyPlanningController>();
    if (!window) return;
    for (Node* dialog : dialogs) {
        if (!dialog || dialog->Parent() == window->node) continue;
        dialog->SetParent(window->node, Keep::Local);
        lifted.emplace_back(dialog);
    }
}

void WindowDialogs::Drop() {
    for (const Ref<Node>& dialog : lifted)
        if (dialog) dialog->Destroy();
    lifted.clear();
}

} // namespace velmora

#include "core/net/WebCom.h"
#include "engine/templates/Templates.h"
#include "party/planning/games/food/FashionMachinePartyPlanning.h"

namespace velmora {

/// Plays the food step's machine as the food step does: it asks for the step's data, makes the machine and hands
/// it the answer, makes a new one after a new game and asks again when the game is over.
class FoodMachineShowcase : public Component {
    void OnStarted() override { Load(); }

    void Load() {
        WebCom::instance->Request(this, "party/planning/get/step/data", {{"step", "food"}, {"type", "3"}},
                                  [this](const Json& answer) { Show(answer); });
    }

    void Show(const Json& answer) {
        if (machine) machine->node->Destroy();
        goDone->SetActive(answer.TryGetBool("completed"));
        if (goDone->IsActive()) return;
        machine =
            Templates::Create<FashionMachinePartyPlanning>(FashionMachinePartyPlanning::kTemplate, machineParent.Get());
        machine->NewGameAction = {this, [this] { Load(); }};
        machine->GameCompleteAction = {this, [this] { Load(); }};
        machine->GetGameRequestDone(answer, true);
    }

    PIECE(Node, machineParent);
    PIECE(Node, goDone);
    Ref<FashionMachinePartyPlanning> machine;
};

REGISTER_COMPONENT(FoodMachineShowcase);

} // namespace velmora

/*
 * Looks up four buttons by name and connects each to a popup or service that it opens. The
 * boosters' popup also gets an action that writes its outcome into a label.
 */
#include "engine/Assets.h"
#include "platform/Platform.h"
#include "platform/services/ShareSheet.h"
#include "shell/GUIManager.h"
#include "store/boosters/PopularityBoostersController.h"

namespace velmora {

/// Opens what no screen leads to yet, with a button each.
class StoreCounter : public Component {
private:
    void OnCreate() override {
        On("btnBoosters", [this] { PopularityBoostersController::Instance()->Open(0, {}, {}, Tell("Boosted")); });
        On("btnNoArenaEnergy", [] { GUIManager::instance->ShowNotEnoughArenaEnergy(); });
        On("btnNoPageantEnergy", [] { GUIManager::instance->ShowNotEnoughBeautyPageantEnergy(); });
        On("btnShare", [] { Platform::Current().shareSheet.Share(Assets::DefaultFolder() / "Brand/AppIcon.png"); });
    }

    // The lookup is unchecked, so the name must match a node that holds a Button.
    void On(std::string_view button, std::function<void()> action) {
        node->Find(button)->Get<Button>()->onClick.Connect(this, std::move(action));
    }

    // The text is copied into the action, which runs after this call has returned.
    Action Tell(const std::string& outcome) {
        return {this, [this, outcome] { txtOutcome->SetText(outcome); }};
    }

    PIECE(Label, txtOutcome);
};

REGISTER_COMPONENT(StoreCounter);

} // namespace velmora

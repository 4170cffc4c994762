#include "core/ports/Signals.h"
#include "core/state/PlayerData.h"
#include "engine/Assets.h"
#include "platform/Platform.h"
#include "platform/services/PhotoPicker.h"
#include "platform/services/ShareSheet.h"
#include "shell/GUIManager.h"
#include "store/boosters/PopularityBoostersController.h"
#include "store/purchases/PaymentsManager.h"
#include "store/talents/TalentViewController.h"
#include "ui_kit/prices/SpendingPrompt.h"

namespace velmora {

/// Asks of the store what the game's screens do, with a button each.
class StoreCounter : public Component {
private:
    void OnCreate() override {
        On("btnPack", [this] { PaymentsManager::instance->PurchaseProduct("pack1", Tell("Delivered")); });
        On("btnBoosters", [this] { PopularityBoostersController::Instance()->Open(0, {}, {}, Tell("Boosted")); });
        On("btnTalents", [] { TalentViewController::Instance()->Open(TalentViewController::LuckyTalentId); });
        On("btnNoDollars", [] { GUIManager::instance->ShowNotEnoughtDollars(1); });
        On("btnNoDiamonds", [] { GUIManager::instance->ShowNotEnoughtDiamonds(1); });
        On("btnNoEmeralds", [this] { prompt.Pay({Resource::Emeralds, PlayerData.emeralds + 30}, Tell("Paid")); });
        On("btnNoArenaEnergy", [] { GUIManager::instance->ShowNotEnoughArenaEnergy(); });
        On("btnNoPageantEnergy", [] { GUIManager::instance->ShowNotEnoughBeautyPageantEnergy(); });
        On("btnRate", [] {
            PlayerData.shouldShowRateUs = true;
            Ports::onRatingMoment();
        });
        On("btnShare", [] { Platform::Current().shareSheet.Share(Assets::DefaultFolder() / "Brand/AppIcon.png"); });
        On("btnPhoto",
           [this] { Platform::Current().photoPicker.PickImage("Choose a photo", {this, &StoreCounter::OnPicked}); });
    }

    void OnPicked(const std::filesystem::path& file) { txtOutcome->SetText(file.filename().string()); }

    void On(std::string_view button, std::function<void()> action) {
        node->Find(button)->Get<Button>()->onClick.Connect(this, std::move(action));
    }

    Action Tell(const std::string& outcome) {
        return {this, [this, outcome] { txtOutcome->SetText(outcome); }};
    }

    PIECE(Label, txtOutcome);
    SpendingPrompt prompt;
};

REGISTER_COMPONENT(StoreCounter);

} // namespace velmora

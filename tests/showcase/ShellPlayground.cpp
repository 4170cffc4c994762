/*
 * Each button starts one piece of the shell: a win, a spending, prize flights, a loading screen,
 * or a panel path with no template. Win and Spend change PlayerData directly, without a request,
 * and then have the HUD filled again. Load runs as a routine across several seconds, while the
 * other handlers finish within the click.
 */
#include "core/pictures/IconsManager.h"
#include "core/state/PlayerData.h"
#include "engine/scene/Scenes.h"
#include "engine/ui/controls/Button.h"
#include "shell/GUIManager.h"
#include "shell/loading/LoadingSparkleController.h"
#include "shell/loading/SceneLoadingScreen.h"
#include "shell/panels/PanelHost.h"
#include "shell/rewards/RewardAnimations.h"
#include "ui_kit/thumbs/ItemThumbView.h"

namespace velmora {

/// Starts the reward flights and the loading screens, with a button each, and opens a panel that is missing.
class ShellPlayground : public Component {
private:
    void OnCreate() override {
        btnWin->onClick.Connect(this, &ShellPlayground::Win);
        btnSpend->onClick.Connect(this, &ShellPlayground::Spend);
        btnPrizes->onClick.Connect(this, &ShellPlayground::FlyPrizes);
        btnLoad->onClick.Connect(this, [this] { StartRoutine(Load()); });
        // A panel that no template holds, as one still to come.
        btnNowhere->onClick.Connect(this, [] {
            GUIManager::instance->node->GetInChildren<PanelHost>(Search::All)->Toggle("Prefabs/Panels/Nowhere");
        });
    }

    // Out of the panels' container, so that closing the panels leaves it.
    void OnStarted() override { node->SetParent(Scenes::Current().Root()); }

    // The balances are raised before PopulateHud, so that the HUD is filled with the new sums. The
    // flights take the same 1000 and 20 and start from the button's place in the world.
    void Win() {
        PlayerData.dollars += 1000;
        PlayerData.diamonds += 20;
        const Vec2 start = btnWin->node->WorldPosition();
        RewardAnimations::Instance->IncreaseDollarsAnimation(start, 1000);
        RewardAnimations::Instance->IncreaseDiamondsAnimation(start, 20, LerpType::MirrorSlerp);
        GUIManager::instance->PopulateHud();
    }

    // Checks for the full 100 before taking it; a refusal leaves both the balance and the HUD
    // untouched.
    void Spend() {
        if (!GUIManager::instance->ValidateSpendingEmeralds(100)) return;
        PlayerData.emeralds -= 100;
        GUIManager::instance->PopulateHud();
    }

    // One Gift icon serves all three kinds of flight, which start side by side: left, right and
    // middle.
    void FlyPrizes() {
        RewardAnimations& flights = *RewardAnimations::Instance;
        const SpritePtr gift = IconsManager::GetIcon("Gift");
        flights.HomeReward({{gift}}, 2, {-1.5f, 2}, ThumbTypes::Item);
        flights.InventoryReward({{gift}}, 3, {1.5f, 2}, ThumbTypes::Consumable);
        flights.FloatingReward(gift, 4, {0, 2}, {0, 3}, 0.5f);
    }

    // Each step follows a wait of 2 seconds, so the three steps land at about 2, 4 and 6 seconds,
    // and the sparkle leaves at about 9.
    Routine Load() {
        constexpr int kSteps = 3;
        const auto screen = GUIManager::instance->ShowSceneLoadingScreen();
        screen->Show(kSteps, {sparkle, &LoadingSparkleController::Play});
        for (int step = 0; step < kSteps; ++step) {
            co_await Seconds(2);
            // The screen can be gone after a wait, so it is tested anew at each step. The routine
            // goes on without it and still reaches the sparkle's Exit.
            if (screen) screen->IncreaseProgressByOne();
        }
        co_await Seconds(3);
        sparkle->Exit();
    }

    PIECE(Button, btnWin);
    PIECE(Button, btnSpend);
    PIECE(Button, btnPrizes);
    PIECE(Button, btnLoad);
    PIECE(Button, btnNowhere);
    PIECE(LoadingSparkleController, sparkle);
};

REGISTER_COMPONENT(ShellPlayground);

} // namespace velmora

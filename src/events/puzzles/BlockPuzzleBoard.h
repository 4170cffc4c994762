#pragma once

#include <deque>
#include <map>
#include <string>
#include <vector>

#include "core/net/TapGuard.h"
#include "engine/ui/Label.h"
#include "events/puzzles/BlockGridView.h"
#include "events/puzzles/EventLevelsAndLivesRewardRequirementsView.h"
#include "ui_kit/effects/InvalidActionEffect.h"
#include "ui_kit/rewards/RewardsDrawer.h"

namespace velmora {

/// A weapon's button: its count, whether it is chosen, and, in levels-and-lives, a badge and a sign to buy more.
class BlockPuzzleWeaponView : public Component {
public:
    void ShowCount(const std::string& count);
    bool IsEmpty() const { return txtCount->Text() == "0"; }
    void Select(bool isSelected) { selectionMarker->SetActive(isSelected); }
    bool IsSelected() const { return selectionMarker->IsActive(); }

    PROPERTY(int, weapon, 0);
    Signal<int> onClick;

private:
    void OnCreate() override;

    PIECE(Label, txtCount);
    PIECE(Node, selectionMarker);
    OPTIONAL_PIECE(Node, amountBadge);
    OPTIONAL_PIECE(Node, buyMore);
};

/// What the two block puzzles play alike inside a zone: the grid, the moves, the weapons and the rewards by colour.
/// A tap's removal and fall show at once; its answer brings the counts, the won rewards and the refilled grid.
class BlockPuzzleBoard : public Component {
public:
    /// Its game form: "tries", "bombCount", "colorBombCount", "hammerCount", "zone", "rewards", "progress".
    void ShowZone(const Json& zone);
    void OnWeaponClick(int weapon);
    void OnBlockClick(int x, int y);
    void SetTries(int tries);
    void SetWeaponCount(ResourceLevelAndLives weapon, int count);
    /// Buys a package of a weapon or of moves under the click guard. They are offered only while the counter shows 0,
    /// so an accepted purchase makes the bought amount the new count. `onAnswered` follows any readable answer.
    void BuyPackage(ResourceLevelAndLives resource, int amount, Action onAnswered);
    /// Where the rewards' views go, the drawer's list or a row; set before the first zone.
    void SetRewardContainer(Node* container) { rewardContainer = container; }

    /// A drawer over the grid, which a tap on the grid sends back first.
    Ref<RewardsDrawer> drawer;
    /// The scene's click guard, which the board's requests hold.
    TapGuard* isButtonClicked = nullptr;
    int triesLeft = 0;
    int activeWeapons = 0;
    /// The amount of the package being bought, kept until its answer.
    int amountBought = 0;
    bool blockResponseWait = false;
    std::map<std::string, int> colorProgress;
    std::vector<Ref<EventLevelsAndLivesRewardRequirementsView>> addedRewardRequirements;

    /// She has nothing to spend: a package of this to buy.
    Callback<ResourceLevelAndLives> onBuy;
    /// A tap's answer with the grid, and the rewards that it won in their order.
    Callback<const Json&, std::deque<Ref<EventItemThumbView>>> onTapAnswered;
    /// A tap's answer without the grid: the board is not the server's any more.
    Action onBoardLost;
    /// A reward's thumbnail was tapped.
    Callback<Ref<EventItemThumbView>> onRewardClick;

    PIECE(BlockGridView, grid);

private:
    void OnCreate() override;
    void SendTap(int x, int y, const BlockMarks& marks, ResourceLevelAndLives weapon);
    void OnClickAnswer(const Json& answer);
    void OnPurchaseAnswer(const Json& answer, ResourceLevelAndLives resource);
    void ShowWeapons(const Json& counts, const char* bomb, const char* colorBomb, const char* hammer);
    void ClearWeapon();
    std::deque<Ref<EventItemThumbView>> TakeWonRewards();

    PIECE(Label, txtMoves);
    PIECE(InvalidActionEffect, movesInvalidEffect);
    PIECES(BlockPuzzleWeaponView, weapons);
    PROPERTY(std::string, routePrefix, "event/lal/");
    PROPERTY(std::string, rewardTemplate, "Prefabs/Events/Puzzles/RewardRequirements");
    /// Levels-and-lives: a second tap on the chosen weapon puts it away, and a weapon needs moves left.
    PROPERTY(bool, isWeaponToggled, true);
    /// Levels-and-lives: her taps on blocks wait for the click guard too, and no moves shake the counter.
    PROPERTY(bool, isGuarded, true);
    Ref<Node> rewardContainer;
};

} // namespace velmora

/*
 * Runs a block puzzle's board: tries, weapons, rewards and taps on the grid. ShowZone loads the
 * whole state. A tap goes from OnBlockClick, which works out the blocks that leave, to SendTap,
 * which posts it and shows the removal at once; OnClickAnswer then corrects the grid, the progress
 * and the counts. blockResponseWait lets one tap run at a time, and activeWeapons holds the chosen
 * weapon, 0 for none.
 */
#include "events/puzzles/BlockPuzzleBoard.h"

#include <ranges>

#include "base/Log.h"
#include "base/Strings.h"
#include "core/net/Answers.h"
#include "core/net/WebCom.h"
#include "engine/templates/Templates.h"
#include "engine/ui/controls/Button.h"
#include "shell/GUIManager.h"

namespace velmora {

REGISTER_COMPONENT(BlockPuzzleWeaponView);
REGISTER_COMPONENT(BlockPuzzleBoard);

void BlockPuzzleWeaponView::OnCreate() {
    // The view's button is optional; with one, a tap reports the weapon's number.
    if (auto* button = node->Get<Button>()) button->onClick.Connect(this, [this] { onClick(weapon); });
}

void BlockPuzzleWeaponView::ShowCount(const std::string& count) {
    txtCount->SetText(count);
    // The badge and the buy sign are opposites: where the view has both, exactly one shows.
    if (amountBadge) amountBadge->SetActive(!IsEmpty());
    if (buyMore) buyMore->SetActive(IsEmpty());
}

void BlockPuzzleBoard::OnCreate() {
    grid->onBlockClick = {this, &BlockPuzzleBoard::OnBlockClick};
    for (BlockPuzzleWeaponView* weapon : weapons) weapon->onClick.Connect(this, &BlockPuzzleBoard::OnWeaponClick);
}

// The zone

void BlockPuzzleBoard::ShowZone(const Json& zone) {
    // The order matters at the end: progress is read after the reward views are made and before
    // TakeWonRewards compares the two. Its result is dropped here, so rewards already won leave
    // the open list without being reported.
    SetTries(zone.TryGetInt("tries"));
    ShowWeapons(zone, "bombCount", "colorBombCount", "hammerCount");
    if (isWeaponToggled) ClearWeapon();
    grid->Build(BlockPuzzleRules::ReadColumns(zone["zone"]));

    addedRewardRequirements.clear();
    if (rewardContainer) rewardContainer->DestroyChildren();
    for (const Json& reward : zone["rewards"].Items()) {
        if (!rewardContainer) break;
        const Ref view =
            Templates::Create<EventLevelsAndLivesRewardRequirementsView>(rewardTemplate, rewardContainer.Get());
        view->PopulateData(reward);
        view->thumbView->onClick.Connect(this, [this](const Ref<EventItemThumbView>& thumb) { onRewardClick(thumb); });
        addedRewardRequirements.push_back(view);
    }
    colorProgress.clear();
    for (const auto& [color, count] : zone["progress"].Members())
        colorProgress[color] = ParseInt(count.Text()).value_or(0);
    TakeWonRewards();
}

void BlockPuzzleBoard::SetTries(int tries) {
    triesLeft = tries;
    txtMoves->SetText(std::to_string(tries));
}

void BlockPuzzleBoard::SetWeaponCount(ResourceLevelAndLives weapon, int count) {
    for (BlockPuzzleWeaponView* view : weapons)
        if (view->weapon == static_cast<int>(weapon)) view->ShowCount(std::to_string(count));
}

void BlockPuzzleBoard::BuyPackage(ResourceLevelAndLives resource, int amount, Action onAnswered) {
    const char* route = resource == ResourceLevelAndLives::Bomb        ? "buy/bomb"
                        : resource == ResourceLevelAndLives::ColorBomb ? "buy/colorbomb"
                        : resource == ResourceLevelAndLives::Hammer    ? "buy/hammer"
                        : resource == ResourceLevelAndLives::Tries     ? "buy/tries"
                                                                       : nullptr;
    if (!route) return Log::Error("Problem with buying packages");
    // Remembered because OnPurchaseAnswer takes the new count from here, not from the answer.
    amountBought = amount;
    RequestSettings settings;
    if (isButtonClicked) settings.holding = *isButtonClicked;
    WebCom::instance->Request(
        this, routePrefix + route, PostFields().Add("amount", amount),
        [this, resource, onAnswered = std::move(onAnswered)](const Json& answer) {
            // onAnswered runs for a refused purchase as well, as long as the answer is an object.
            if (!answer.IsObject()) return;
            OnPurchaseAnswer(answer, resource);
            onAnswered();
        },
        std::move(settings));
}

void BlockPuzzleBoard::OnPurchaseAnswer(const Json& answer, ResourceLevelAndLives resource) {
    if (!IsAccepted(answer)) return;
    // The amount replaces the shown count: after buying 5 the board shows 5. The board itself
    // raises onBuy only when the tries or the weapon have run out.
    if (resource == ResourceLevelAndLives::Tries) {
        SetTries(amountBought);
    } else {
        SetWeaponCount(resource, amountBought);
    }
    GUIManager::instance->UpdatePlayerResources();
}

void BlockPuzzleBoard::ShowWeapons(const Json& counts, const char* bomb, const char* colorBomb, const char* hammer) {
    const std::pair<ResourceLevelAndLives, const char*> keys[] = {{ResourceLevelAndLives::Bomb, bomb},
                                                                  {ResourceLevelAndLives::ColorBomb, colorBomb},
                                                                  {ResourceLevelAndLives::Hammer, hammer}};
    for (const auto& [weapon, key] : keys) {
        // A key that is absent leaves its weapon's count unchanged. The keys are parameters
        // because the zone and the tap's answer name them differently.
        if (!counts.Has(key)) continue;
        for (BlockPuzzleWeaponView* view : weapons)
            if (view->weapon == static_cast<int>(weapon)) view->ShowCount(counts[key].Text());
    }
}

/// The rewards whose colours are all counted now, in their order; they leave the list and stay on screen as won.
std::deque<Ref<EventItemThumbView>> BlockPuzzleBoard::TakeWonRewards() {
    // UpdateProgress is called on every view, so open rewards show the new counts too. A
    // requirement that is met goes to won, the rest are kept in order, and null views are dropped.
    std::deque<Ref<EventItemThumbView>> won;
    std::vector<Ref<EventLevelsAndLivesRewardRequirementsView>> open;
    for (const Ref<EventLevelsAndLivesRewardRequirementsView>& view : addedRewardRequirements) {
        if (!view) continue;
        if (view->UpdateProgress(colorProgress)) {
            won.push_back(view->thumbView.Get());
        } else {
            open.push_back(view);
        }
    }
    addedRewardRequirements = std::move(open);
    return won;
}

// Weapons and taps

void BlockPuzzleBoard::ClearWeapon() {
    activeWeapons = 0;
    for (BlockPuzzleWeaponView* view : weapons) view->Select(false);
}

void BlockPuzzleBoard::OnWeaponClick(int weapon) {
    // In toggle mode, with no tries left, a weapon is not chosen and the effect plays instead.
    if (isWeaponToggled && triesLeft == 0) return movesInvalidEffect->Play();
    BlockPuzzleWeaponView* chosen = nullptr;
    for (BlockPuzzleWeaponView* view : weapons)
        if (view->weapon == weapon) chosen = view;
    if (!chosen) return;
    if (chosen->IsEmpty()) {
        ClearWeapon();
        return onBuy(static_cast<ResourceLevelAndLives>(weapon));
    }
    // Must be read before ClearWeapon, which sets activeWeapons to 0. Only in toggle mode does a
    // second tap put the weapon away; otherwise it is chosen again.
    const bool putsAway = isWeaponToggled && activeWeapons == weapon;
    ClearWeapon();
    if (putsAway) return;
    chosen->Select(true);
    activeWeapons = weapon;
}

void BlockPuzzleBoard::OnBlockClick(int x, int y) {
    // While the drawer is open, a tap on the grid only switches the drawer.
    if (drawer && drawer->IsOpen()) return drawer->dragBottomRewards->Switch();
    if (blockResponseWait) return;
    // The colours are read before SendTap moves any block, since the marks are worked out from the
    // grid as it was tapped.
    const BlockColumns colors = grid->Colors();
    const auto weapon = static_cast<ResourceLevelAndLives>(activeWeapons);
    const bool isHeld = isGuarded && isButtonClicked && *isButtonClicked;
    if (weapon == ResourceLevelAndLives::None) {
        if (txtMoves->Text() == "0") {
            if (isGuarded) movesInvalidEffect->Play();
            return onBuy(ResourceLevelAndLives::Tries);
        }
        // Without a weapon, a block with no neighbour of its colour does nothing, so no request is
        // sent for it. A weapon needs no such neighbour.
        if (!BlockPuzzleRules::HasNeighbourOfItsColor(colors, x, y) || isHeld) return;
        return SendTap(x, y, BlockPuzzleRules::SameColorGroup(colors, x, y), weapon);
    }
    if (isHeld) return;
    SendTap(x, y, BlockPuzzleRules::WeaponTargets(colors, weapon, x, y), weapon);
    // A weapon serves one tap; the next needs a new choice.
    ClearWeapon();
}

void BlockPuzzleBoard::SendTap(int x, int y, const BlockMarks& marks, ResourceLevelAndLives weapon) {
    PostFields fields;
    if (weapon != ResourceLevelAndLives::None) fields.Add("weapon", BlockPuzzleRules::WeaponName(weapon));
    // The tapped block is sent as column and row: column 3, row 1 goes out as 3-1. The weapon
    // field is left out for a plain tap.
    fields.Add("zoneMap", fmt::format("{}-{}", x, y));
    RequestSettings settings;
    if (isGuarded && isButtonClicked) settings.holding = *isButtonClicked;
    WebCom::instance->Request(this, routePrefix + "click", std::move(fields), &BlockPuzzleBoard::OnClickAnswer,
                              std::move(settings));
    // Further taps are turned away from here until OnClickAnswer, since the grid now shows a
    // result that the server has not confirmed.
    blockResponseWait = true;
    grid->RemoveAndFall(marks);
}

void BlockPuzzleBoard::OnClickAnswer(const Json& answer) {
    // Cleared before anything can return, so that a lost board does not keep blocking taps.
    blockResponseWait = false;
    // Without the grid the removal shown is only a guess: the zone is loaded again instead.
    if (!answer.IsObject() || !grid->Refill(BlockPuzzleRules::ReadColumns(answer["zoneMap"]))) return onBoardLost();
    for (const auto& [color, count] : answer["progress"].Members())
        colorProgress[color] += ParseInt(count.Text()).value_or(0);
    // Comes after the new counts are added, so a reward completed by this tap is passed on with
    // its answer.
    std::deque<Ref<EventItemThumbView>> won = TakeWonRewards();
    if (answer.Has("tries_left")) SetTries(answer.TryGetInt("tries_left"));
    ShowWeapons(answer["weapon"], "bomb", "color-bomb", "hammer");
    onTapAnswered(answer, std::move(won));
}

} // namespace velmora

/*
 * Draws a chest from its own copy of the record. The setters write the new status into chestData
 * and then call ChangeState, which works out afresh which nodes show. For a closed premium chest
 * it also asks the season's panel about keys and pass, to choose between lock, unlock button and
 * neither. The animations are started and stopped separately and go by what ChangeState last left
 * active.
 */
#include "events/seasons/chests/FashionSeasonsChestView.h"

#include "core/pictures/IconsManager.h"
#include "events/seasons/FashionSeasonsController.h"
#include "events/seasons/chests/ChestArt.h"

namespace velmora {
namespace {

constexpr Color kPastClosed{1, 1, 1, 0.5f};

// The status is a plain number that is compared with DailyChestStatus or ChestStatus, so the
// caller must name the enum that fits the chest's type.
bool IsStatus(const ChestData& chest, int status) {
    return chest.status == status;
}

} // namespace

REGISTER_COMPONENT(FashionSeasonsChestView);

void FashionSeasonsChestView::Populate(const ChestData& data) {
    chestData = data;
    // The counter stays hidden until UpdateBonusChestUnclaimedCount shows it, so that call belongs
    // after Populate.
    if (goBonusCounter) goBonusCounter->SetActive(false);
    ChangeState();
}

// Populate must come first, because the chest's type decides whether the images change. Art "7"
// asks for "closed_chest_7", "top_chest_7" and "bottom_chest_7".
void FashionSeasonsChestView::SetSprites(const std::string& chestIconType) {
    closedSprite = IconsManager::GetIconChest(ChestArt::ClosedChest + chestIconType);
    topSprite = IconsManager::GetIconChest(ChestArt::TopChest + chestIconType);
    bottomSprite = IconsManager::GetIconChest(ChestArt::BottomChest + chestIconType);
    // A day's chest keeps the look of its template; the opening popup takes these.
    if (chestData.type == ChestType::Daily) return;
    imgClosed->SetSprite(closedSprite);
    imgHalfTop->SetSprite(topSprite);
    imgOpenedTop->SetSprite(topSprite);
    imgHalfBottom->SetSprite(bottomSprite);
    imgOpenedBottom->SetSprite(bottomSprite);
}

void FashionSeasonsChestView::SetClosed(bool value) {
    chestData.SetClosed(value);
    ChangeState();
}

void FashionSeasonsChestView::SetReached(bool value) {
    chestData.SetReached(value);
    ChangeState();
}

void FashionSeasonsChestView::SetClaimed(bool value) {
    chestData.SetClaimed(value);
    ChangeState();
}

// Whether the keys would open this premium chest, were the pass hers.
bool FashionSeasonsChestView::KeysReachPremium() const {
    const FashionSeasonsController* panel = FashionSeasonsController::instance;
    // Without a panel the answer is no, which leaves a closed premium chest with its lock.
    if (!panel) return false;
    if (chestData.isPastChest) {
        return chestData.isBonusChest ? panel->PastUnclaimedPremiumBonusChests() > 0 ||
                                            panel->PastUnclaimedPremiumBonusChestsIfPremiumBought() > 0
                                      : panel->PastSeasonKeys() >= float(chestData.requiredKeys);
    }
    // A bonus chest goes by its count of unclaimed rewards, an ordinary one by keys: 40 keys reach
    // a chest that requires 40.
    return chestData.isBonusChest ? panel->CurrentUnclaimedPremiumBonusChests() > 0
                                  : panel->SeasonKeys() >= float(chestData.requiredKeys);
}

void FashionSeasonsChestView::ChangeState() {
    const bool isDaily = chestData.type == ChestType::Daily;
    node->SetActive(!(isDaily && IsStatus(chestData, int(DailyChestStatus::Inactive))));
    goClosed->SetActive(IsClosed());
    goHalfOpened->SetActive(!isDaily && IsStatus(chestData, int(ChestStatus::Reached)));
    if (goHalfOpenedGreen) goHalfOpenedGreen->SetActive(IsReached());
    goOpened->SetActive(IsClaimed());
    if (btnClaim) btnClaim->SetActive(IsReached());

    // The lock is the starting point for a closed premium chest. If the keys reach it, a past
    // chest loses the lock and gets no button, while a current one keeps the lock when the pass is
    // owned and swaps it for the unlock button when it is not.
    if (chestData.type == ChestType::Premium && IsStatus(chestData, int(ChestStatus::Closed))) {
        if (goLock) goLock->SetActive(true);
        if (btnUnlock) btnUnlock->SetActive(false);
        if (KeysReachPremium()) {
            const FashionSeasonsController* panel = FashionSeasonsController::instance;
            if (chestData.isPastChest) {
                if (goLock) goLock->SetActive(false);
            } else {
                const bool owned = panel && panel->IsPremiumBought();
                if (goLock) goLock->SetActive(owned);
                if (btnUnlock) btnUnlock->SetActive(!owned);
            }
        }
    } else {
        if (goLock) goLock->SetActive(false);
        if (btnUnlock) btnUnlock->SetActive(false);
    }
    imgClosed->SetColor(chestData.isPastChest && IsClosed() ? kPastClosed : Color::White());

    // A day's chest ends here, so its mystery nodes are left as they were.
    if (isDaily) return;
    const bool mystery = chestData.hasMysteryItem;
    goMysteryClosed->SetActive(mystery && IsStatus(chestData, int(ChestStatus::Closed)));
    goMysteryHalfOpened->SetActive(mystery && IsReached());
    goMysteryOpened->SetActive(mystery && IsClaimed());
}

void FashionSeasonsChestView::UpdatePremiumState(float seasonKeys, bool isPremiumBought) {
    // SetReached redraws by itself. Otherwise ChangeState still runs, since the lock and the
    // unlock button depend on the panel's keys and pass even when the status stays the same.
    if (IsClosed() && isPremiumBought && seasonKeys >= float(chestData.requiredKeys)) return SetReached(true);
    ChangeState();
}

void FashionSeasonsChestView::UpdateBonusChestUnclaimedCount(int count, bool isPremiumBought) {
    if (!chestData.isBonusChest) return;
    const bool opens = chestData.type == ChestType::Premium ? isPremiumBought : true;
    // A premium bonus chest without the pass keeps its status while the count is above zero: with
    // a count of 3, just the counter changes. A count of 0 closes the chest with or without the
    // pass.
    if (opens) {
        chestData.SetReached(count > 0);
        chestData.SetClosed(count == 0);
    }
    if (goBonusCounter) goBonusCounter->SetActive(count > 0);
    if (txtBonusCounter) txtBonusCounter->SetText(std::to_string(count));
    if (count == 0) chestData.SetClosed(true);
    ChangeState();
}

void FashionSeasonsChestView::StartAnimations() {
    // The unlock button marks a chest that waits for the pass, and its effect takes the place of
    // the reached one.
    if (btnUnlock && btnUnlock->IsActive()) return StartClosedPremiumAnimation();
    if (IsReached() && reachedAnimator->node->IsActiveInTree()) {
        reachedAnimator->SetEnabled(true);
        reachedAnimator->Play("Reached");
    }
}

void FashionSeasonsChestView::StartClosedPremiumAnimation() {
    if (premiumRotation) {
        premiumRotation->SetEnabled(true);
        premiumRotation->ResetToBeginning();
        premiumRotation->PlayForward();
    }
    if (premiumStars) {
        // Stopping first makes the stars begin again rather than carry on from where they were.
        if (premiumStars->IsPlaying()) premiumStars->Stop();
        premiumStars->SetActive(true);
        premiumStars->Play();
    }
}

void FashionSeasonsChestView::StopAnimations() {
    reachedAnimator->SetEnabled(false);
    if (chestData.type != ChestType::Premium) return;
    if (premiumRotation) {
        // Goes back to the beginning before it is disabled, so the piece does not stay tilted
        // midway.
        premiumRotation->ResetToBeginning();
        premiumRotation->SetEnabled(false);
    }
    if (premiumStars) {
        if (premiumStars->IsPlaying()) premiumStars->Stop();
        premiumStars->SetActive(false);
    }
}

} // namespace velmora

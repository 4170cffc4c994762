/*
 * Fills the login reward popup from its request and closes it once today's reward is claimed.
 * `Receive` stores the day and the stars callback, then draws the cells; the claim bursts the
 * stars and plays the closing tween backwards, and the end of that tween destroys the popup.
 */
#include "events/daily_rewards/DailyRewardsController.h"

#include "core/text/Translation.h"

namespace velmora {

REGISTER_COMPONENT(DailyRewardsController);

void DailyRewardsController::OnCreate() {
    for (const Ref<DailyRewardsCell>& cell : cells)
        cell->btnClaim->onClick.Connect(this, &DailyRewardsController::OnClaimButtonClicked);
    btnInfo->onClick.Connect(this, &DailyRewardsController::OnInfoButtonClicked);
    btnCloseInfo->onClick.Connect(this, &DailyRewardsController::OnCloseInfoButtonClicked);
    closingTween->OnFinish.Connect(this, [this] {
        // The same tween opens the popup forwards, so without the direction test the popup would
        // be removed as soon as it had appeared.
        if (closingTween->Direction() == BetweenBase::DirectionType::Reverse) RemoveCrossPromoPopup();
    });
}

void DailyRewardsController::Receive(const DailyRewardsRequest& request) {
    today = request.today;
    spawnStarsPosition = request.spawnStarsPosition;
    PopulateRewardsInfo();
}

DailyRewardsCell* DailyRewardsController::CurrentCell() const {
    // Days count from 1 and cells from 0: day 3 is `cells[2]`. A day outside the row gives null.
    return today >= 1 && today <= std::ssize(cells) ? cells[today - 1].Get() : nullptr;
}

void DailyRewardsController::PopulateRewardsInfo() {
    // A day that no cell shows has no claim to close the popup with: the reward is the server's already.
    DailyRewardsCell* current = CurrentCell();
    if (!current) return RemoveCrossPromoPopup();
    Translation::SetText(txtCurrentDay, Translate("daily_rewards_current_day", today));
    for (int index = 0; index < std::ssize(cells); ++index) {
        cells[index]->SetHeader(index + 1);
        // For day 3 this marks indexes 0 and 1 as done, and later days keep their plain look.
        if (index < today - 1) cells[index]->SetPreviousDay();
    }
    current->SetCurrentDay();
    closingTween->PlayForward();
}

void DailyRewardsController::OnClaimButtonClicked() {
    if (DailyRewardsCell* current = CurrentCell()) {
        // The button is locked first, so a second press during the closing tween cannot burst the
        // stars again.
        current->btnClaim->SetInteractable(false);
        spawnStarsPosition(current->node->WorldPosition());
    }
    closingTween->PlayReverse();
}

void DailyRewardsController::OnInfoButtonClicked() {
    infoBlock->SetActive(true);
}

void DailyRewardsController::OnCloseInfoButtonClicked() {
    infoBlock->SetActive(false);
}

void DailyRewardsController::RemoveCrossPromoPopup() {
    node->Destroy();
}

} // namespace velmora

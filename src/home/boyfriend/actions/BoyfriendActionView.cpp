#include "home/boyfriend/actions/BoyfriendActionView.h"

#include "core/text/Translation.h"

namespace velmora {

REGISTER_COMPONENT(BoyfriendActionView);

void BoyfriendActionView::Set(const BoyfriendActionData& data) {
    CurrentData = data;
    goIconHappiness->SetActive(data.RewardHappiness > 0);
    goIconGift->SetActive(data.RewardGift > 0);
    const int reward = data.RewardHappiness > 0 ? data.RewardHappiness : data.RewardGift;
    // Emptied when it rewards nothing, so that no reward of the action's record before stays beside no icon.
    txtRewardAmount->SetText(reward > 0 ? Format("+{0}", reward) : "");
    ShowPrice();
    UpdateActionTimer();
}

void BoyfriendActionView::ShowPrice() {
    goIconDollars->SetActive(CurrentData.PriceDollars > 0);
    goIconDiamonds->SetActive(CurrentData.PriceDiamonds > 0);
    const int price = CurrentData.PriceDiamonds > 0 ? CurrentData.PriceDiamonds : CurrentData.PriceDollars;
    Translation::SetText(txtPrice, price > 0 ? std::to_string(price) : Translate("global_free"));
    // Hidden again when the old price goes, so that a discount that has ended is not still struck through.
    txtOldPrice->SetActive(CurrentData.PriceOldDiamondsAmount > 0);
    txtOldPrice->SetText(std::to_string(CurrentData.PriceOldDiamondsAmount));
}

// The countdown runs on the view, so that it goes on while its label is hidden.
void BoyfriendActionView::UpdateActionTimer() {
    const int secondsLeft = hasCooldown ? CurrentData.TimeLeft.SecondsLeft() : 0;
    ShowLocked(secondsLeft > 0);
    if (secondsLeft > 0) {
        txtTimer->StartCountdown(secondsLeft, this, {this, [this] { ShowLocked(false); }});
    } else {
        txtTimer->ResetTimer();
    }
}

void BoyfriendActionView::ShowLocked(bool isLocked) {
    btnAction->SetInteractable(!isLocked);
    txtTimer->SetActive(isLocked);
    txtPrice->node->Parent()->SetActive(!isLocked);
}

} // namespace velmora

#include "home/boyfriend/actions/BoyfriendActionView.h"

#include "core/text/Translation.h"
#include "core/text/Utilities.h"

namespace velmora {

REGISTER_COMPONENT(BoyfriendActionView);

void BoyfriendActionView::Set(const BoyfriendActionData& data) {
    CurrentData = data;
    goIconHappiness->SetActive(data.RewardHappiness > 0);
    goIconGift->SetActive(data.RewardGift > 0);
    const int reward = data.RewardHappiness > 0 ? data.RewardHappiness : data.RewardGift;
    txtRewardAmount->SetText(reward > 0 ? Format("+{0}", reward) : "");
    ShowPrice();
    UpdateActionTimer();
}

void BoyfriendActionView::ShowPrice() {
    goIconDollars->SetActive(CurrentData.PriceDollars > 0);
    goIconDiamonds->SetActive(CurrentData.PriceDiamonds > 0);
    const int price = CurrentData.PriceDiamonds > 0 ? CurrentData.PriceDiamonds : CurrentData.PriceDollars;
    Translation::SetText(txtPrice, price > 0 ? std::to_string(price) : Translate("global_free"));
    txtOldPrice->SetActive(CurrentData.PriceOldDiamondsAmount > 0);
    txtOldPrice->SetText(std::to_string(CurrentData.PriceOldDiamondsAmount));
}

void BoyfriendActionView::UpdateActionTimer() {
    const int secondsLeft = hasCooldown ? CurrentData.TimeLeft.SecondsLeft() : 0;
    const bool isWaiting = secondsLeft > 0;
    if (isWaiting) txtTimer->SetText(Utilities::TimeFormat(secondsLeft));
    if (isWaiting == txtTimer->IsActive()) return;
    btnAction->SetInteractable(!isWaiting);
    txtTimer->SetActive(isWaiting);
    txtPrice->node->Parent()->SetActive(!isWaiting);
}

} // namespace velmora

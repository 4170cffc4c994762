#include "events/prize_games/box/EventBoxClaimRewardView.h"

#include "base/Strings.h"

namespace velmora {

REGISTER_COMPONENT(EventBoxClaimRewardView);

void EventBoxClaimRewardView::PopulateData(const Json& reward) {
    id = reward.TryGetString("id");
    status = reward.TryGetString("status");
    progress = ParseInt(reward.TryGetString("progress")).value_or(0);
    const Json& item = reward["item"];
    EventItemThumbData data = EventItemThumbData::Parse(item);
    data.rawData = item;
    thumbView->PopulateData(data, false);
    txtRequiredItems->SetText(std::to_string(progress));
    ApplyStatus();
}

void EventBoxClaimRewardView::ApplyStatus() {
    if (status == "inactive" || status == "active") {
        thumbView->SetCollectedStatus(false);
        cClaimObjects->SetActive(status == "active");
    } else if (status == "consumed") {
        thumbView->SetCollectedStatus(true);
        cClaimObjects->SetActive(false);
    }
}

void EventBoxClaimRewardView::SetAsCollected() {
    status = "consumed";
    ApplyStatus();
}

} // namespace velmora

/*
 * Turns one reward record into a typed struct and shows it in a row that follows its status. Parse
 * comes first, PopulateData copies its result into the view, and ApplyStatus draws the status,
 * also after a claim has marked it consumed.
 */
#include "events/prize_games/box/EventBoxClaimRewardView.h"

#include "base/Strings.h"

namespace velmora {

REGISTER_COMPONENT(EventBoxClaimRewardView);

EventBoxClaimReward EventBoxClaimReward::Parse(const Json& reward) {
    const Json& item = reward["item"];
    EventBoxClaimReward record{.id = reward.TryGetString("id"),
                               .status = reward.TryGetString("status"),
                               .progress = ParseInt(reward.TryGetString("progress")).value_or(0),
                               .item = EventItemThumbData::Parse(item)};
    record.item.rawData = item;
    // Read at parse time, so that a record the preview cannot take throws here and not on a later
    // tap.
    record.item.ReadForPreview();
    return record;
}

void EventBoxClaimRewardView::PopulateData(const EventBoxClaimReward& reward) {
    id = reward.id;
    status = reward.status;
    progress = reward.progress;
    thumbView->PopulateData(reward.item, false);
    txtRequiredItems->SetText(std::to_string(progress));
    ApplyStatus();
}

void EventBoxClaimRewardView::ApplyStatus() {
    // A status outside these three changes neither the collected mark nor the claim objects.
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

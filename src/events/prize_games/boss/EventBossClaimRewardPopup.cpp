/*
 * Shows the outfit pictures and reward thumbs of one answer, built anew from two hidden patterns
 * at each opening. Taps on thumbs are passed on through `onThumbClick`, and the owner decides what
 * they open.
 */
#include "events/prize_games/boss/EventBossClaimRewardPopup.h"

#include "core/views/ViewUtilities.h"

namespace velmora {

REGISTER_COMPONENT(EventBossClaimRewardPopup);

void EventBossClaimRewardPopup::OnCreate() {
    itemThumbPrefab->SetActive(false);
    rawLadyOutfitPrefab->SetActive(false);
}

void EventBossClaimRewardPopup::Open(const Json& answer) {
    if (!answer.IsObject()) return;
    // Clears what an earlier opening made, so that its rewards do not mix with the new ones.
    itemThumbContainer->DestroyChildren();
    ladyOutfitContainer->DestroyChildren();
    for (const Json& path : answer["ladyImages"].Items()) {
        const Ref picture = Utilities::AddChild(ladyOutfitContainer.Get(), rawLadyOutfitPrefab);
        // The picture is turned on from the load's callback, not before.
        picture->Load(path.Text(), {this, [picture] { picture->SetActive(true); }});
    }
    AddThumbs(answer["rewards"]["clothes"]);
    AddThumbs(answer["rewards"]["appearance"]);
    popupController->Show();
}

void EventBossClaimRewardPopup::AddThumbs(const Json& rewards) {
    if (!rewards.IsList()) return;
    for (const Json& reward : rewards.Items()) {
        const Ref thumb = Utilities::AddChild(itemThumbContainer.Get(), itemThumbPrefab);
        EventItemThumbData data = EventItemThumbData::Parse(reward);
        // The controller's preview is opened from this raw record, so it is set before the thumb
        // takes the data.
        data.rawData = reward;
        thumb->PopulateData(data, false);
        thumb->onClick.Connect(this, [this](const Ref<EventItemThumbView>& tapped) { onThumbClick(tapped); });
        thumb->SetActive(true);
    }
}

} // namespace velmora

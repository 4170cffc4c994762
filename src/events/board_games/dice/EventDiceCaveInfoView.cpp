/*
 * Fills one cave's card with its title and reward thumbs, then keeps their collected marks up to
 * date. The thumbs are indexed twice, by tile and by item id, since a win may be reported with or
 * without a colour. Filling the card rebuilds both indexes together with the thumbs, and taps on a
 * thumb or on the way to the cave are passed to the running `EventDice`.
 */
#include "events/board_games/dice/EventDiceCaveInfoView.h"

#include "base/Strings.h"
#include "core/text/Translation.h"
#include "core/views/ViewUtilities.h"
#include "events/board_games/dice/EventDice.h"

namespace velmora {

REGISTER_COMPONENT(EventDiceCaveInfoView);

EventItemThumbData EventDiceCaveInfoView::ParseThumbData(const Json& reward) {
    EventItemThumbData data{
        .type = reward.TryGetString("type"), .thumbUrl = reward.TryGetString("thumb"), .rawData = reward};
    if (reward.Has("id")) data.id = reward.TryGetInt("id");
    if (reward.Has("color")) data.color = static_cast<uint8_t>(reward.TryGetInt("color"));
    if (reward.Has("fashion_points")) data.fashionPoints = reward.TryGetString("fashion_points");
    // Only the exact text "True" counts as owned; without the key the default of `isCollected`
    // stays.
    if (reward.Has("owned")) data.isCollected = reward["owned"].Text() == "True";
    return data;
}

bool EventDiceCaveInfoView::Matches(const Json& entry, const EventItemThumbData& thumb) {
    // An entry without an "id" is compared as -1. For clothes, id 12 in colour 3 does not match id
    // 12 in colour 4; for other types the colour is not looked at.
    if (entry.TryGetInt("id", -1) != thumb.id) return false;
    if (thumb.type != "clothes") return true;
    return entry.Has("color") && entry.TryGetInt("color") == thumb.color;
}

void EventDiceCaveInfoView::OnCreate() {
    btnMoveToCave->onClick.Connect(this, [this] {
        if (EventDice::instance) EventDice::instance->OnClickGoToCave(this);
    });
}

void EventDiceCaveInfoView::PopulateData(const std::string& stage, int entranceTile, int titleNumber,
                                         const Json& rewards, const Json& progress) {
    stageIndex = stage;
    stageTileIndex = entranceTile;
    title->SetText(fmt::format("{0} {1}", Translate("event_dice_stage"), titleNumber));
    thumbContainer->DestroyChildren();
    tileIndexRewardThumb.clear();
    idRewardThumb.clear();
    std::vector<Ref<EventItemThumbView>> thumbs;
    if (rewards.IsObject()) {
        for (const auto& [tileKey, reward] : rewards.Members()) {
            EventItemThumbView* thumb = Utilities::AddChild(thumbContainer, Ref(thumbViewPrefab.Get()));
            thumb->PopulateData(ParseThumbData(reward));
            thumb->node->SetSiblingIndex(1);
            thumb->node->SetActive(true);
            thumb->onClick.Connect(this, [](const Ref<EventItemThumbView>& view) {
                if (EventDice::instance) EventDice::instance->OnClickCaveInfoPopupReward(*view);
            });
            tileIndexRewardThumb.try_emplace(tileKey, thumb);
            // `try_emplace` keeps the first thumb for an id, so a second colour of the same item
            // is reachable only through the tile index.
            idRewardThumb.try_emplace(reward.TryGetString("id"), thumb);
            thumbs.emplace_back(thumb);
        }
    }
    // Won entries are applied after those left, so a thumb matched by both lists ends up
    // collected. A list that is absent counts as empty and leaves the mark from `ParseThumbData`.
    for (const Ref<EventItemThumbView>& thumb : thumbs) {
        for (const Json& entry : progress["rewards_left"].IsList() ? progress["rewards_left"].Items() : Json::List{})
            if (Matches(entry, *thumb->data)) thumb->SetCollectedStatus(false);
        for (const Json& entry : progress["rewards_won"].IsList() ? progress["rewards_won"].Items() : Json::List{})
            if (Matches(entry, *thumb->data)) thumb->SetCollectedStatus(true);
    }
}

void EventDiceCaveInfoView::MarkWon(const std::string& itemId) {
    if (const auto found = idRewardThumb.find(itemId); found != idRewardThumb.end() && found->second)
        found->second->SetCollectedStatus(true);
}

void EventDiceCaveInfoView::MarkWon(const std::string& itemId, const std::string& itemColor) {
    const int id = ParseInt(itemId).value_or(-1);
    const int color = ParseInt(itemColor).value_or(-1);
    // Walks the tile index because it holds each colour separately, and marks every match. A
    // colour that fails to parse becomes -1, which no colour read from a reward equals, as those
    // are cast to 0 to 255.
    for (const auto& [key, thumb] : tileIndexRewardThumb)
        if (thumb && thumb->data->id == id && thumb->data->color == color) thumb->SetCollectedStatus(true);
}

} // namespace velmora

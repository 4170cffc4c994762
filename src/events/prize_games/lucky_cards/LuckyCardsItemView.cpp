/*
 * Shows one collection item as a thumbnail with its count or check mark, and opens its preview on
 * a tap. SetView stores the record, and both UpdateText and Preview work from that stored copy.
 */
#include "events/prize_games/lucky_cards/LuckyCardsItemView.h"

#include <map>

#include "notices/preview/ItemsPreviewPopup.h"

namespace velmora {

namespace {

const std::map<std::string, ThumbTypes, std::less<>> thumbsTypeMappings = {
    {"clothes", ThumbTypes::Item},
    {"furnitures", ThumbTypes::Item},
    {"appearance", ThumbTypes::Appearance},
    {"boyfriend_clothes", ThumbTypes::Item},
    {"boyfriend_appearance", ThumbTypes::Appearance},
};

} // namespace

REGISTER_COMPONENT(LuckyCardsItemView);

void LuckyCardsItemView::OnCreate() {
    button->onClick.Connect(this, &LuckyCardsItemView::Preview);
}

void LuckyCardsItemView::SetView(const LuckyCardsItemData& requiredItemData) {
    data = requiredItemData;
    const auto kind = thumbsTypeMappings.find(data.type);
    // A type that the map does not list is loaded as an ordinary item picture.
    itemThumbView->Load(data.thumbUrl, kind == thumbsTypeMappings.end() ? ThumbTypes::Item : kind->second);
    UpdateText();
}

// With 2 of 3 owned it shows "2/3"; at 3 of 3 the text and fashion points give way to the check
// mark. It must be called again after `data` changes.
void LuckyCardsItemView::UpdateText() {
    const bool isComplete = data.IsComplete();
    textContainer->SetActive(!isComplete);
    text->SetText(std::to_string(data.owned) + "/" + std::to_string(data.total));
    goImgCheckSign->SetActive(isComplete);
    itemThumbView->SetSelected(isComplete);
    const bool showsPoints = !isComplete && (data.type == "clothes" || data.type == "boyfriend_clothes");
    itemThumbView->ToggleFashionPoints(showsPoints);
    if (showsPoints) itemThumbView->UpdateFashionPoints(data.fashionPoints);
}

void LuckyCardsItemView::Preview() const {
    if (const auto kind = data.PreviewType()) ItemsPreviewPopup::OpenEventItem(*kind, {data.rawData});
}

} // namespace velmora

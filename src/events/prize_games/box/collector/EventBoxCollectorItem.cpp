#include "events/prize_games/box/collector/EventBoxCollectorItem.h"

#include "core/state/EventsData.h"
#include "engine/Random.h"
#include "events/prize_games/box/collector/EventBoxArt.h"

namespace velmora {

REGISTER_COMPONENT(EventBoxCollectorItem);

void EventBoxCollectorItem::OnCreate() {
    itemToCollect->onClick.Connect(this, &EventBoxCollectorItem::OnClickItem);
}

void EventBoxCollectorItem::Show(Node& container, Callback<Ref<EventBoxCollectorItem>> onClicked) {
    itemThumbView->Load(EventBoxArt::Path("collected-currency.png"));
    onButtonClickedAction = std::move(onClicked);
    if (halfWidth < 0 || halfHeight < 0) {
        halfWidth = itemToCollect->node->Width() / 2;
        halfHeight = itemToCollect->node->Height() / 2;
    }
    PlaceInside(container);
    node->SetActive(true);
}

void EventBoxCollectorItem::PlaceInside(const Node& container) {
    const float width = container.Width();
    const float height = container.Height();
    const float x = Random::Range(overallPadding + halfWidth - width / 2, width / 2 - halfWidth - overallPadding);
    const float y = Random::Range(halfHeight + overallPadding + bottomPadding - height / 2,
                                  height / 2 - halfHeight - overallPadding - topPadding);
    node->SetLocalPosition({x, y});
}

void EventBoxCollectorItem::OnClickItem() {
    if (Callback<Ref<EventBoxCollectorItem>> action = std::exchange(onButtonClickedAction, {})) action(this);
}

} // namespace velmora

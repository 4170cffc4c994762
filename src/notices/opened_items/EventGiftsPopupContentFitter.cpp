#include "notices/opened_items/EventGiftsPopupContentFitter.h"

#include <algorithm>

namespace velmora {

REGISTER_COMPONENT(EventGiftsPopupContentFitter);

void EventGiftsPopupContentFitter::OnCreate() {
    scrollView->onValueChanged.Connect(this, [this](Vec2) { CheckPopupFit(); });
}

void EventGiftsPopupContentFitter::CheckPopupFit() {
    const float contentHeight = scrollView->Content()->Height();
    node->SetHeight(std::min(contentHeight, heightLimit));
    scrollView->SetDirection(contentHeight > heightLimit ? ScrollDirection::Vertical : ScrollDirection::None);
}

} // namespace velmora

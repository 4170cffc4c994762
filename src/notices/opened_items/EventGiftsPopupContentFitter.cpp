#include "notices/opened_items/EventGiftsPopupContentFitter.h"

#include <algorithm>

namespace velmora {

REGISTER_COMPONENT(EventGiftsPopupContentFitter);

void EventGiftsPopupContentFitter::OnCreate() {
    // The view tells of every change of its content's size once layout has measured it, so no routine need wait for
    // the end of the frame in which the list was filled.
    scrollView->onValueChanged.Connect(this, [this](Vec2) { CheckPopupFit(); });
}

void EventGiftsPopupContentFitter::CheckPopupFit() {
    const float contentHeight = scrollView->Content()->Height();
    node->SetHeight(std::min(contentHeight, heightLimit));
    scrollView->SetDirection(contentHeight > heightLimit ? ScrollDirection::Vertical : ScrollDirection::None);
}

} // namespace velmora

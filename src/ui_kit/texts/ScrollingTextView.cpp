/*
 * Moves the line by setting the scroll view's velocity anew each frame, and turns it round near
 * either end. A press holds this off until release, and a drag may stop it until the node is
 * enabled again.
 */
#include "ui_kit/texts/ScrollingTextView.h"

#include "core/text/Translation.h"

namespace velmora {
namespace {

/// It turns back this share of its range before either end.
constexpr float kTurningMargin = 0.01f;

} // namespace

REGISTER_COMPONENT(ScrollingTextView);

void ScrollingTextView::SetText(const std::string& value) {
    Translation::SetText(text, value);
    SetActive(true);
}

void ScrollingTextView::OnFrame() {
    if (isStopped || hasUserInput || scrollRect->ScrollableSize().x <= 0) return;
    const float position = scrollRect->HorizontalNormalizedPosition();
    // Between the margins the direction is kept: it turns back at 0.99 and forth again at 0.01.
    if (position >= 1 - kTurningMargin) isGoingBack = true;
    if (position <= kTurningMargin) isGoingBack = false;
    scrollRect->SetVelocity({isGoingBack ? scrollSpeed : -scrollSpeed, 0});
}

void ScrollingTextView::OnPointerUp(const Pointer& pointer) {
    hasUserInput = false;
    // The release that ends a drag does not count as a tap, so it neither signals nor hides the
    // line.
    if (pointer.isDragging) return;
    onPointerClick();
    if (!disableOnPointerClick) return;
    text->SetText("");
    SetActive(false);
}

} // namespace velmora

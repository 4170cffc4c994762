/*
 * Shows the guide's speech bubble, in full or compact and at a chosen width, and measures the room
 * it takes. ShowTooltip and ToggleTooltip drive it through animator triggers, while Populate,
 * Show, Hide and Toggle pose it from a routine. Both ways share `isOpened`, which changes as a
 * transition starts and not when it ends.
 */
#include "ui_kit/guide/TutorialTooltip.h"

#include <algorithm>

#include "core/text/Translation.h"
#include "engine/ui/graphics/Group.h"
#include "engine/ui/layout/Layout.h"
#include "engine/ui/layout/LayoutElement.h"

namespace velmora {
namespace {

constexpr float kPhaseTime = 0.3f;

} // namespace

REGISTER_COMPONENT(TutorialTooltip);

void TutorialTooltip::OnCreate() {
    if (goOkBtn) goOkBtn->onClick.ConnectBuiltIn(this, &TutorialTooltip::OnOkButtonClick);
    if (btnGuide) btnGuide->onClick.ConnectBuiltIn(this, &TutorialTooltip::Toggle);
    if (const LayoutElement* element = imgBackground->Get<LayoutElement>()) fullMinHeight = element->MinHeight();
    // Kept as the base for SetNarrow, so that shares do not compound: of 400, a share of 0.8 gives
    // 320, and 1 gives 400 again.
    fullWidth = imgBackground->Width();
}

Rect TutorialTooltip::Bounds(bool isCompact) const {
    // Measured at its full size: the bubble grows from its top as it appears.
    const Rect box = imgBackground->CanvasBounds();
    // Dividing by the scale undoes the growing; at scale 0 there is nothing to undo it from, so 1
    // stands in.
    const float scale = imgBackground->Scale().y > 0 ? imgBackground->Scale().y : 1;
    // Canvas units for each of the bubble's own units: 300 on the canvas at scale 0.5, for a
    // height of 300, gives 2. Padding and minimum height are in its own units and need this
    // factor.
    const float perUnit = box.Height() / scale / std::max(imgBackground->Height(), 1.f);
    // Canvas y grows upward, so the lowest content has the smallest value; a shown button can lie
    // below the text.
    float end = txtTooltip->node->CanvasBounds().min.y;
    if (goOkBtn && goOkBtn->IsActive()) end = std::min(end, goOkBtn->node->CanvasBounds().min.y);
    float depth = (box.max.y - end) / scale + vertGroupTooltip->Padding().bottom * perUnit;
    if (!isCompact) depth = std::max(depth, fullMinHeight * perUnit);
    const Rect words = {{box.min.x, box.max.y - depth}, box.max};
    return isCompact ? words : words.Union(rectContainer->CanvasBounds());
}

void TutorialTooltip::SetCompact(bool isCompact) {
    // The guide's picture doubles as the record of the mode: when it is already hidden for
    // compact, or shown for full, nothing changes.
    if (imgGuide->node->IsActive() != isCompact) return;
    imgGuide->node->SetActive(!isCompact);
    if (imgArrow) imgArrow->SetActive(!isCompact);
    if (LayoutElement* element = imgBackground->Get<LayoutElement>())
        element->SetMinHeight(isCompact ? -1 : fullMinHeight);
}

void TutorialTooltip::SetNarrow(float share) {
    if (narrowShare == share) return;
    narrowShare = share;
    // Goes one way only: returning to a share of 1 restores the width but leaves the bubble
    // compact until SetCompact(false).
    if (share < 1) SetCompact(true);
    imgBackground->SetWidth(fullWidth * share);
    // Her words wrap anew at once, so that the bubble is measured as tall as it will be drawn; left to the frame's
    // layout, it would be measured with the lines of its last width, and a narrow one placed as if it were short.
    Layout::Rebuild(*imgBackground);
}

void TutorialTooltip::ShowTooltip(const std::string& description, Vec2 anchoredPosition, bool showButton,
                                  const std::string& buttonText, Action onClickAction) {
    SetActive(true);
    rectContainer->SetAnchoredPosition(anchoredPosition);
    UpdateTooltipText(description);
    animator->SetTrigger("Show");
    isOpened = true;
    // Without a button, the remaining arguments have no effect.
    if (!goOkBtn) return;

    goOkBtn->SetActive(showButton);
    Insets padding = vertGroupTooltip->Padding();
    padding.bottom = showButton ? bottomPaddingWithButton : bottomPadding;
    vertGroupTooltip->SetPadding(padding);
    if (!showButton) return;
    Translation::SetText(txtOkBtn, buttonText);
    onOkButtonClick = std::move(onClickAction);
}

void TutorialTooltip::UpdateTooltipText(const std::string& newDescription) {
    Translation::SetText(txtTooltip, newDescription);
}

void TutorialTooltip::ToggleTooltip() {
    isOpened = !isOpened;
    animator->SetTrigger(isOpened ? "ToggleShow" : "ToggleHide");
}

void TutorialTooltip::Populate(const std::string& text) {
    // The old text stays until the bubble has hidden, so the words are not seen to change.
    if (isOpened) return Animate(HideUpdateShow(text));
    UpdateTooltipText(text);
    Show();
}

void TutorialTooltip::Show() {
    if (!std::exchange(isOpened, true)) Animate(Reveal(true));
}

void TutorialTooltip::Hide() {
    if (std::exchange(isOpened, false)) Animate(Reveal(false));
}

void TutorialTooltip::Toggle() {
    // A press during a transition is ignored, whereas a direct Show or Hide that changes the state
    // cuts it short.
    if (animationRoutine.IsRunning()) return;
    isOpened ? Hide() : Show();
}

void TutorialTooltip::Animate(Routine routine) {
    animationRoutine.Stop();
    animationRoutine = StartRoutine(std::move(routine));
}

/// The bubble grows and then its text fades in; hiding is the same backward.
Routine TutorialTooltip::Reveal(bool isShowing) {
    imgBackground->SetActive(true);
    for (float time = 0; time < 2 * kPhaseTime; time += Time::Delta()) {
        // Phases run from 0 to 2 when showing and back when hiding. At 0.45 s, showing is at 1.5,
        // with a full bubble and text at 0.5; hiding is at 0.5, with a half-size bubble and no
        // text.
        const float phases = isShowing ? time / kPhaseTime : 2 - time / kPhaseTime;
        Pose(Clamp01(phases), Clamp01(phases - 1));
        co_await NextFrame();
    }
    // Hiding ends at the full pose too: the bubble is deactivated in the same step, and keeps a
    // scale of 1 for measuring.
    Pose(1, 1);
    imgBackground->SetActive(isShowing);
}

// The text is taken by value, because the caller's string may be gone by the time the bubble has
// hidden.
Routine TutorialTooltip::HideUpdateShow(std::string text) {
    co_await Reveal(false);
    UpdateTooltipText(text);
    co_await Reveal(true);
}

void TutorialTooltip::Pose(float bubble, float text) {
    imgBackground->SetScale(bubble);
    imgBackground->GetOrAdd<Group>()->SetAlpha(bubble);
    txtTooltip->SetAlpha(text);
}

} // namespace velmora

/*
 * Shows a description cut to the collapsed height and lets a tap open it and close it again. Fill
 * lays out the whole text, waits a frame and counts the characters that fit; ChangeHeight uses
 * that count again when it closes. Both coroutines sit in `filling`, so new text stops a resize
 * under way.
 */
#include "social/profile/LadyDescriptionBox.h"

#include <algorithm>

#include "base/Unicode.h"
#include "core/text/Translation.h"
#include "engine/time/Time.h"
#include "social/comments/CommentsScroller.h"
#include "social/profile/ProfileAnswer.h"

namespace velmora {

REGISTER_COMPONENT(LadyDescriptionBox);

void LadyDescriptionBox::OnCreate() {
    btnLadyInfo->onClick.Connect(this, &LadyDescriptionBox::OnLadyDescriptionClick);
}

void LadyDescriptionBox::Prepare(const std::string& text, bool isOwnLady, CommentsScroller& comments) {
    scrollLadyInfo->SetEnabled(isDescriptionExpanded);
    goBtnEditInfo->SetActive(isOwnLady);
    comments.UpdateScrollerHeight(true);
    goContainerInfo->SetActive(true);
    // A visitor gets no box for an empty text, and the comments are told so; the owner gets the
    // invitation to write instead.
    if (text.empty() && !isOwnLady) {
        goContainerInfo->SetActive(false);
        comments.UpdateScrollerHeight(false);
    } else if (text.empty()) {
        ShowEmpty();
    } else if (!isOwnLady) {
        goBtnEmptyInfo->SetActive(false);
    }
}

void LadyDescriptionBox::ShowEmpty() {
    goBtnEmptyInfo->SetActive(true);
    txtLadyInfo->SetActive(false);
    Translation::SetText(txtEmptyInfo, Translate("Hud_Settings_DescribeYourself") + Ellipsis);
}

void LadyDescriptionBox::UpdateHeaderData(const std::string& text) {
    filling.Stop();
    // A box that is hidden holds nothing to measure: the social tab fills it as it opens.
    if (node->IsActiveInTree()) filling = StartRoutine(Fill(text));
}

Routine LadyDescriptionBox::Fill(std::string text) {
    description = std::move(text);
    // Taps stay off until the measuring below finds more text than fits.
    btnLadyInfo->SetInteractable(false);
    isDescriptionExpanded = false;
    goArrow->SetActive(false);
    SetShownHeight(defaultLadyInfoHeight);
    if (description.empty()) {
        ShowEmpty();
        co_return;
    }
    goBtnEmptyInfo->SetActive(false);
    txtLadyInfo->SetActive(true);
    txtLadyInfo->SetText(description);
    // The count is right only once the label has laid out the full text at its default height.
    co_await EndOfFrame();
    const int shown = txtLadyInfo->ShownCharacters();
    // If 40 of 100 characters fit, the label gets 37 and the dots. If all fit, it keeps the full
    // text and stays untappable.
    if (shown >= Utf16Length(description)) co_return;
    descriptionVisibleCharacters = shown;
    btnLadyInfo->SetInteractable(true);
    txtLadyInfo->SetText(FormatShortDescription(description, descriptionVisibleCharacters));
}

void LadyDescriptionBox::SetShownHeight(float height) {
    txtLadyInfo->node->SetHeight(height);
    btnLadyInfo->node->SetHeight(height);
    scrollLadyInfo->node->SetHeight(std::min(height, maxExpandedHeight));
}

void LadyDescriptionBox::OnLadyDescriptionClick() {
    const float height = txtLadyInfo->node->Height();
    // A tap during a resize finds a height between the two ends and is ignored.
    const bool isAtRest = height == defaultLadyInfoHeight || height == txtLadyInfo->PreferredHeight();
    if (isAtRest) filling = StartRoutine(ChangeHeight());
}

Routine LadyDescriptionBox::ChangeHeight() {
    const bool expands = !isDescriptionExpanded;
    if (expands) {
        txtLadyInfo->SetText(description);
        co_await EndOfFrame();
    }
    // Measured with the full text in the label, which is why opening sets it first.
    const float full = txtLadyInfo->PreferredHeight();
    const float from = expands ? defaultLadyInfoHeight : full;
    const float to = expands ? full : defaultLadyInfoHeight;
    goArrow->SetActive(expands);
    if (!expands) goContainerInfo->SetAnchoredPosition({0, 0});
    // Takes about 0.2 seconds at any frame rate.
    for (float t = 0; t < 1; t += 5 * Time::Delta()) {
        SetShownHeight(from + (to - from) * std::clamp(t, 0.0f, 1.0f));
        co_await EndOfFrame();
    }
    // The loop can stop short of the end, and the test for rest compares heights exactly.
    SetShownHeight(to);
    isDescriptionExpanded = expands;
    scrollLadyInfo->SetEnabled(expands);
    if (!expands) txtLadyInfo->SetText(FormatShortDescription(description, descriptionVisibleCharacters));
}

} // namespace velmora

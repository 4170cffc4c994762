/*
 * Holds one block's colour and cell, reports taps on it, and runs its move and scale animations
 * frame by frame. The starting methods only set a target or flags and reset the clock; `OnFrame`
 * does the drawing. Moving and scaling share that one clock, so starting either restarts the time
 * of both.
 */
#include "events/puzzles/EventLevelsAndLivesBlock.h"

#include <algorithm>

#include "engine/time/Time.h"
#include "engine/ui/controls/Button.h"
#include "events/puzzles/BlockPuzzleRules.h"

namespace velmora {

REGISTER_COMPONENT(EventLevelsAndLivesBlock);

void EventLevelsAndLivesBlock::OnCreate() {
    if (auto* button = node->Get<Button>()) button->onClick.Connect(this, [this] { onClick(x, y); });
}

void EventLevelsAndLivesBlock::Setup(int column, int row, const std::string& colorName) {
    x = column;
    y = row;
    // The node must already be placed at its full size here: this position is where the first move
    // starts, and this scale is what shrinking and growing are measured against.
    originalPosition = node->AnchoredPosition();
    originalScale = node->Scale();
    activeImage->SetActive(false);
    SetColor(colorName);
}

void EventLevelsAndLivesBlock::SetColor(const std::string& colorName) {
    color = colorName;
    // The index found here picks the picture, so `blockColors` must keep the order of
    // `kBlockColors`.
    const auto found = std::ranges::find(kBlockColors, colorName);
    if (found == kBlockColors.end()) return;
    const auto index = found - kBlockColors.begin();
    for (int each = 0; each < std::ssize(blockColors); ++each) blockColors[each]->SetActive(each == index);
}

void EventLevelsAndLivesBlock::Mark() {
    activeImage->SetActive(true);
    ToBeDestroyed = true;
    ScaleDown();
}

void EventLevelsAndLivesBlock::Unmark() {
    activeImage->SetActive(false);
    ToBeDestroyed = false;
}

void EventLevelsAndLivesBlock::MoveTo(Vec2 position) {
    moveToPosition = position;
    AnimationCurrentTime = 0;
    moveAnimation = true;
}

void EventLevelsAndLivesBlock::MoveToWithoutAnimation(Vec2 position) {
    moveAnimation = false;
    node->SetAnchoredPosition(position);
    // The next animated move starts from `originalPosition`, so it has to follow the jump.
    originalPosition = position;
}

void EventLevelsAndLivesBlock::ScaleDown() {
    AnimationCurrentTime = 0;
    scaleDownAnimation = true;
    scaleUpAnimation = false;
}

void EventLevelsAndLivesBlock::ScaleUp() {
    AnimationCurrentTime = 0;
    scaleDownAnimation = false;
    scaleUpAnimation = true;
}

void EventLevelsAndLivesBlock::OnFrame() {
    if (!IsAnimating()) return;
    // Taken before the clock advances, so the first frame draws the start. With frames of 0.15 s,
    // the first draws t = 0 and the second reaches 0.3 s and lands on the target.
    const float t = std::clamp(AnimationCurrentTime / AnimationTotalTime, 0.0f, 1.0f);
    AnimationCurrentTime += Time::Delta();
    const bool ends = AnimationCurrentTime >= AnimationTotalTime;
    if (moveAnimation) {
        // The last frame sets the exact target rather than an interpolated value, so no rounding
        // or long frame leaves the block off its cell.
        node->SetAnchoredPosition(ends ? moveToPosition : originalPosition + (moveToPosition - originalPosition) * t);
        if (ends) originalPosition = moveToPosition;
        moveAnimation = !ends;
    }
    if (scaleDownAnimation) {
        node->SetScale(ends ? Vec2{0, 0} : originalScale * (1 - t));
        scaleDownAnimation = !ends;
    }
    if (scaleUpAnimation) {
        node->SetScale(ends ? originalScale : originalScale * t);
        scaleUpAnimation = !ends;
    }
    if (ends) AnimationCurrentTime = 0;
}

} // namespace velmora

// The overlay half of `Tutorial`: what the scripts show and block with.
#include "engine/input/Input.h"
#include "engine/scene/Screen.h"
#include "engine/ui/graphics/Graphic.h"
#include "engine/ui/graphics/Group.h"
#include "tutorial/Tutorial.h"
#include "tutorial/overlay/TutorialBlocker.h"
#include "tutorial/overlay/TutorialHand.h"
#include "ui_kit/guide/TutorialTooltip.h"
#include "ui_kit/tooltips/TooltipController.h"

namespace velmora {
namespace {

constexpr float kBlockerFadeSeconds = 0.3f;

/// A screen's tooltip closes at her next tap, which it catches all over the screen; under the blocker that tap could
/// only land in the hole, where it would close the tooltip instead of reaching what the guide points at.
void CloseScreenTooltips() {
    for (int open = 0; open < 8; ++open) {
        TooltipController* tooltip = FindAnywhere<TooltipController>();
        if (!tooltip) return;
        tooltip->Hide();
    }
}

} // namespace

void Tutorial::ShowBigTooltip(const std::string& description, Vec2 anchoredPosition, bool showButton,
                              const std::string& buttonText, Action onClickAction) {
    const float height = Screen::CanvasSafeArea().Height();
    bigTooltip->ShowTooltip(description, {anchoredPosition.x, anchoredPosition.y / kTooltipReferenceHeight * height},
                            showButton, buttonText, std::move(onClickAction));
}

void Tutorial::ShowSmallTooltip(const std::string& description, Vec2 anchoredPosition) {
    const float height = Screen::CanvasSafeArea().Height();
    smallTooltip->ShowTooltip(description, {anchoredPosition.x, anchoredPosition.y / kTooltipReferenceHeight * height});
}

void Tutorial::UpdateBigTooltipText(const std::string& newDescription) {
    bigTooltip->UpdateTooltipText(newDescription);
}

void Tutorial::UpdateSmallTooltipText(const std::string& newDescription) {
    smallTooltip->UpdateTooltipText(newDescription);
}

void Tutorial::ToggleSmallTooltip() {
    smallTooltip->ToggleTooltip();
}

void Tutorial::HideTooltips() {
    bigTooltip->SetActive(false);
    smallTooltip->SetActive(false);
}

void Tutorial::BlockAroundTarget(const Node* target, std::optional<Insets> padding) {
    if (target != blocker->Target()) CloseScreenTooltips();
    blocker->SetTarget(target, padding);
    if (!blocker->IsActive()) blocker->Enable(kBlockerFadeSeconds);
}

void Tutorial::BlockOnPosition(Vec2 position, Vec2 size, std::optional<Insets> padding) {
    CloseScreenTooltips();
    blocker->SetPosition(position, size, padding);
    if (!blocker->IsActive()) blocker->Enable(kBlockerFadeSeconds);
}

void Tutorial::BlockEverything() {
    if (blocker->Hole()) CloseScreenTooltips();
    blocker->BlockEverything();
    if (!blocker->IsActive()) blocker->Enable(kBlockerFadeSeconds);
}

void Tutorial::SetBlockerOffset(Insets blockerOffset) {
    blocker->SetBlockerOffset(blockerOffset);
    if (!blocker->IsActive()) blocker->Enable(kBlockerFadeSeconds);
}

void Tutorial::BlockingDisable() {
    if (blocker->IsActive()) blocker->Disable(0);
}

void Tutorial::ShowHand(Vec2 position, HandType handType, bool isRotationNeeded) {
    hand->ShowHand(position, handType, isRotationNeeded);
}

void Tutorial::ShowHand(const Node* target, HandType handType, bool isRotationNeeded, Vec2 offset) {
    hand->ShowHand(target, offset, handType, isRotationNeeded);
}

void Tutorial::ShowHandWithRipple(const Node* target, HandType handType, bool isRotationNeeded, Vec2 offset) {
    ShowHand(target, handType, isRotationNeeded, offset);
}

void Tutorial::HideHand() {
    hand->HideHand();
}

void Tutorial::SetRotation(float movementAcceleration, float rotationAcceleration) {
    hand->SetRotation(movementAcceleration, rotationAcceleration);
}

void Tutorial::ContinueUsingHand(bool isRotationNeeded) {
    hand->ContinueUsingHand(isRotationNeeded);
}

void Tutorial::ShowDarkBackground(Color color) {
    goDarkBackground->Get<Graphic>()->SetColor(color);
    goDarkBackground->SetActive(true);
}

void Tutorial::HideAll() {
    goDarkBackground->SetActive(false);
    HideTooltips();
    HideHand();
    BlockingDisable();
}

void Tutorial::SetGraphicsMaterial(const MaterialPtr& newMaterial, const Node* target) {
    // A group lends its material to the graphics below it that have none of their own, such as a locked grey.
    if (target) const_cast<Node*>(target)->GetOrAdd<Group>()->SetMaterial(newMaterial);
}

Routine Tutorial::WaitForUserInput(Action onFinish) {
    co_await NextFrame();
    co_await Until([] { return Input::PointerUp(); });
    onFinish();
}

} // namespace velmora

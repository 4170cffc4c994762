#include "home/screen/CompanionMenu.h"

#include <algorithm>

#include "engine/templates/Templates.h"
#include "engine/time/Time.h"
#include "engine/ui/graphics/Graphic.h"
#include "engine/ui/graphics/Group.h"
#include "engine/ui/scroll/ScrollView.h"
#include "home/screen/CompanionPanel.h"
#include "home/screen/HomeScroller.h"

namespace velmora {
namespace {

constexpr float kSlideSeconds = 0.2f;

/// Calls `show` once a frame with a share that rises from 0 to exactly 1.
Routine Slide(std::function<void(float)> show) {
    for (float elapsed = 0; elapsed < kSlideSeconds; elapsed += Time::Delta()) {
        show(elapsed / kSlideSeconds);
        co_await NextFrame();
    }
    show(1);
}

} // namespace

REGISTER_COMPONENT(CompanionMenu);

bool CompanionMenu::IsOpen() const {
    return panel && panel->IsActive();
}

bool CompanionMenu::Open() {
    if (IsOpen()) return false;
    if (!panel) panel = Templates::Create<CompanionPanel>(panelTemplate, rectTransContentParent);
    if (!panel) return false;

    panel->OnBackButtonSelected = {this, &CompanionMenu::Close};
    panel->node->SetAsLastSibling();
    wishMark->SetActive(false);
    SetFocused(true);
    opening = StartRoutine(Opening());
    panel->Populate();
    return true;
}

void CompanionMenu::Close() {
    if (!IsOpen() || closing.IsRunning()) return;
    opening.Stop();
    panel->OnClosing();
    closing = StartRoutine(Closing());
}

Routine CompanionMenu::Opening() {
    // The scroll view is off now, and reports nothing.
    homeScroller->OnScrollChange({scrollPosition, 0});
    const float start = homeScroller->Scroller->HorizontalNormalizedPosition();
    co_await Slide([this, start](float share) {
        homeScroller->Scroller->SetHorizontalNormalizedPosition(std::lerp(start, scrollPosition, share));
        modelsBackground->SetAlpha(share);
        StandOnFloor(share);
        if (fadesPanelIn) panel->canvasAlpha->SetAlpha(share);
    });
}

Routine CompanionMenu::Closing() {
    co_await Slide([this](float share) {
        modelsBackground->SetAlpha(1 - share);
        panel->canvasAlpha->SetAlpha(1 - share);
        StandOnFloor(1 - share);
    });
    SetFocused(false);
    // The menu's own place lies between the room's pages, where the lady's entries run into Home's side entries.
    homeScroller->ReturnToLady();
}

void CompanionMenu::StandOnFloor(float share) {
    Node* room = node->Parent();
    if (!panel->figureFloor || !room || node->Height() <= 0) return;
    if (!restPosition) restPosition = node->AnchoredPosition();
    // In the room's space: the figure's pivot is at its feet, and its head stays where it is.
    const Rect floor = panel->figureFloor->CanvasBounds();
    const float floorTop = room->CanvasToLocal({floor.Center().x, floor.max.y}).y + footRoom;
    const float feet = node->LocalPosition().y - node->AnchoredPosition().y + restPosition->y;
    const float lift = std::clamp(floorTop - feet, 0.f, node->Height() * 0.4f);
    node->SetScale(1 - share * (lift + HeadDrop(*room, feet)) / node->Height());
    node->SetAnchoredPosition({node->AnchoredPosition().x, restPosition->y + share * lift});
}

float CompanionMenu::HeadDrop(const Node& room, float feet) const {
    if (!panel->figureCeiling) return 0;
    // Lifted or not, the head stays where it stands at rest, its full height above the feet.
    const Rect ceiling = panel->figureCeiling->CanvasBounds();
    const float ceilingBottom = room.CanvasToLocal({ceiling.Center().x, ceiling.min.y}).y;
    return std::clamp(feet + node->Height() + headRoom - ceilingBottom, 0.f, node->Height() * 0.2f);
}

void CompanionMenu::SetFocused(bool isFocused) {
    panel->SetActive(isFocused);
    modelsBackground->SetActive(isFocused);
    for (auto& beside : hiddenWhileOpen) beside->SetActive(!isFocused);
    node->SetDrawsOnTop(isFocused);
    homeScroller->ToggleScroller(!isFocused);
}

} // namespace velmora

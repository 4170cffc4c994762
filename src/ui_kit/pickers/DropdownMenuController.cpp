#include "ui_kit/pickers/DropdownMenuController.h"

#include "core/text/Translation.h"
#include "engine/Engine.h"
#include "engine/scene/Screen.h"
#include "engine/ui/layout/Layout.h"
#include "engine/ui/layout/LineGroup.h"

namespace velmora {

namespace {

/// The nearest place for a rectangle's lower-left corner that keeps it inside `area`.
Vec2 KeepInside(Vec2 corner, Vec2 size, const Rect& area) {
    for (const int axis : {0, 1}) {
        corner[axis] = std::max(area.min[axis], std::min(corner[axis], area.max[axis] - size[axis]));
    }
    return corner;
}

} // namespace

REGISTER_COMPONENT(DropdownMenuController);

void DropdownMenuController::OnCreate() {
    clickElseWhere->onClickElseWhere.Connect(this, &DropdownMenuController::Close);
    betweenAlphaDropdown->Duration = betweenScaleDropdown->Duration = totalExpandTime;
}

void DropdownMenuController::Open(const Node* target) {
    coShowDropDown.Stop();
    betweenAlphaDropdown->SnapTo(false);
    for (BetweenAlpha* fade : EntryFades()) fade->SnapTo(false);
    SetActive(true);
    // The target is measured now, since it may be a cell that is reused or gone by the end of the frame.
    coShowDropDown = StartRoutine(ShowDropDown(target->CanvasBounds()));
}

void DropdownMenuController::Close() {
    SetActive(false);
    onCloseDropdown();
}

bool DropdownMenuController::CloseOpenOnBack() {
    for (DropdownMenuController* menu : Engine::Current().Canvas().GetAllInChildren<DropdownMenuController>()) {
        if (!menu->node->IsActiveInTree()) continue;
        menu->Close();
        return true;
    }
    return false;
}

Routine DropdownMenuController::ShowDropDown(Rect target) {
    co_await EndOfFrame();
    PlaceBeside(target);
    betweenAlphaDropdown->Replay();
    betweenScaleDropdown->Replay();
    co_await Seconds(totalExpandTime / 2);
    FadeInEntries();
}

void DropdownMenuController::PlaceBeside(const Rect& target) {
    Layout::Rebuild(*rectContent);
    const Vec2 size = rectContent->Size();
    const bool isOnRight = target.Center().x > Screen::CanvasSize().x / 2;
    const bool hangsDown = target.Center().y > Screen::CanvasSize().y / 2;

    Vec2 pivot{0.5f, hangsDown ? 1.0f : 0.0f};
    Vec2 point = target.Center();
    if (size.x + target.Size().x > Screen::CanvasSize().x) {
        point.y = hangsDown ? target.min.y + xOffset : target.max.y - xOffset;
    } else {
        pivot.x = isOnRight ? 1 : 0;
        point.x = isOnRight ? target.min.x + xOffset : target.max.x - xOffset;
        point.y += hangsDown ? yOffset : -yOffset;
    }
    // It is placed on the screen beside its target, which is already where the reading direction puts it, and kept
    // within the safe area: beside a row near the foot or the top of a list, entries off the screen could not be
    // tapped.
    node->placesItself = true;
    node->SetSize(size);
    node->SetPivot(pivot);
    node->SetCanvasPosition(KeepInside(point - pivot * size, size, Screen::CanvasSafeArea()) + pivot * size);
}

void DropdownMenuController::FadeInEntries() {
    const std::vector<BetweenAlpha*> fades = EntryFades();
    const auto shownCount = static_cast<float>(std::ranges::count_if(fades, &BetweenAlpha::IsActive));
    for (float position = 0; BetweenAlpha * fade : fades) {
        fade->Duration = tweenAlphaDurationContentItems;
        if (fade->IsActive()) {
            fade->Replay(true, totalExpandTime * position++ / shownCount);
        } else {
            // Or it would be invisible if a late answer brought it in.
            fade->SnapTo(true);
        }
    }
}

std::vector<BetweenAlpha*> DropdownMenuController::EntryFades() const {
    std::vector<BetweenAlpha*> fades;
    for (Node* entry : rectContent->Children()) fades.push_back(entry->GetOrAdd<BetweenAlpha>());
    return fades;
}

} // namespace velmora

#include "shops/salon/views/WornStrip.h"

#include <algorithm>

#include "core/views/ViewUtilities.h"
#include "shops/salon/rules/SalonRules.h"

namespace velmora {

namespace {

// A cell this near an end takes the strip all the way there.
constexpr float kNearTop = 0.85f;
constexpr float kNearBottom = 0.25f;

} // namespace

REGISTER_COMPONENT(WornStrip);

void WornStrip::UpdateDragDropCells(const AppearanceMap& repo) {
    for (const auto& [type, cell] : currentDragCells) {
        if (!repo.contains(type)) cell->Delete();
    }
    std::erase_if(currentDragCells, [&repo](const auto& entry) { return !repo.contains(entry.first); });

    for (const auto& [type, item] : repo) {
        Cell& cell = currentDragCells[type];
        if (!cell) cell = AddCell(type);
        item->isSeen = true;
        // A record tells only one cell when its thumbnail arrives, and that is the list's.
        if (!cell->data || cell->data->id != item->id) cell->Bind(item->Clone());
    }
    if (lastSelectedCategoryItem) lastSelectedCategoryItem->PlayForwardBorderEffect();
    InsertSortChildren(repo);
    // A strip with no cell has nothing to slide in for, and goes with its switch.
    wornRail->Show(!repo.empty());
}

WornStrip::Cell WornStrip::AddCell(AppearanceType type) {
    const Cell cell = Utilities::AddChild(wornRail->cellDragAndDrop, cellTemplate);
    cell->node->name = EnumName(type);
    cell->SignSetActive(IsRemovable(type));
    cell->node->Get<Button>()->onClick.Connect(this, [this, type] { onClick(type); });
    cell->OnRemoveClickEvent = {this, [this, type](const Cell&) { onRemoveClick(type); }};
    return cell;
}

void WornStrip::InsertSortChildren(const AppearanceMap& repo) {
    std::vector<Cell> cells;
    for (const auto& [type, item] : repo) cells.push_back(currentDragCells.at(type));
    // Cells of equal depth keep the look's order, which is the same at every refresh.
    std::ranges::stable_sort(cells, {}, [](const Cell& cell) { return cell->ZIndex; });
    for (const Cell& cell : cells) cell->node->SetAsLastSibling();
}

// The highlight

void WornStrip::SetLastSelectedCategoryItem(AppearanceType type) {
    const auto found = currentDragCells.find(type);
    if (found == currentDragCells.end() || found->second == lastSelectedCategoryItem) return;

    DeselectLastSelectedCategoryItem();
    lastSelectedCategoryItem = found->second;
    lastSelectedCategoryItem->PlayForwardBorderEffect();
    ScrollToLastSelectedCategoryItem(lastSelectedCategoryItem->node->SiblingIndex(),
                                     wornRail->cellDragAndDrop->ChildCount());
}

void WornStrip::DeselectLastSelectedCategoryItem() {
    if (const Cell cell = std::exchange(lastSelectedCategoryItem, nullptr)) cell->DeSelect();
}

void WornStrip::ScrollToLastSelectedCategoryItem(int childIndex, int childrenCount) {
    const float position = 1 - static_cast<float>(childIndex) / static_cast<float>(childrenCount);
    wornRail->scrollView->SetVerticalNormalizedPosition(position > kNearTop      ? 1
                                                        : position < kNearBottom ? 0
                                                                                 : position);
}

bool WornStrip::IsSelected(AppearanceType type) const {
    return currentDragCells.at(type)->Selected;
}

void WornStrip::Select(AppearanceType type) {
    SetLastSelectedCategoryItem(type);
    currentDragCells.at(type)->Select();
}

} // namespace velmora

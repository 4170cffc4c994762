/*
 * Gives the items cells of one size and derives row and column from an item's index. Arranging and
 * measuring share CellLength, CellCount and Length, so that they agree. Without fixed numbers the
 * rows depend on how many columns fit the width, so the width has to be settled before the height.
 */
#include "engine/ui/layout/Grid.h"

#include "engine/ui/layout/Layout.h"

namespace velmora {
namespace {

int LinesFor(size_t items, int perLine) {
    // Rounds up: 7 items at 3 a line need (7 + 2) / 3 = 3 lines. The divisor must be above 0.
    return (static_cast<int>(items) + perLine - 1) / perLine;
}

} // namespace

REGISTER_COMPONENT(Grid);

void Grid::Arrange(Axis axis, Nodes items) {
    const Axis fillAxis = FillsColumnsFirst() ? Axis::Vertical : Axis::Horizontal;
    const int perLine = CellCount(fillAxis, items);
    const float cell = CellLength(axis, items);
    const Extent room = Room(axis);
    const float start = room.start + (room.size - Length(axis, CellCount(axis, items), cell)) * AlignShare(axis);
    for (int index = 0; Node * item : items) {
        const int slot = axis == fillAxis ? index % perLine : index / perLine;
        Place(*item, axis, {start + static_cast<float>(slot) * (cell + spacing[Index(axis)]), cell});
        ++index;
    }
}

LayoutSize Grid::MeasureItems(Axis axis, Nodes items) {
    const float cell = CellLength(axis, items);
    // These columns are cut from whatever width there is, so the grid asks for none of its own,
    // just a share of the spare room.
    if (axis == Axis::Horizontal && columns > 0 && cellSize.x <= 0) return {0, 0, 1};
    if (axis == Axis::Horizontal && columns <= 0 && rows <= 0) {
        return {cell, std::max(cell, Length(axis, static_cast<int>(items.size()), cell)), 0};
    }
    const float length = Length(axis, CellCount(axis, items), cell);
    return {length, length, 0};
}

float Grid::CellLength(Axis axis, Nodes items) const {
    if (cellSize[Index(axis)] > 0) return cellSize[Index(axis)];
    if (axis == Axis::Horizontal && columns > 0) {
        // One gap is added because the last column has none after it: 320 wide, 3 columns, spacing
        // 10 give 330 / 3 - 10 = 100.
        return std::max(0.0f, (Room(axis).size + spacing.x) / static_cast<float>(columns) - spacing.x);
    }
    const float asked = items.empty() ? 0 : Layout::Measure(*items.front(), axis).preferred;
    // Cells that nothing gives a height are square.
    return asked < 0 && axis == Axis::Vertical ? CellLength(Axis::Horizontal, items) : std::max(0.0f, asked);
}

int Grid::CellCount(Axis axis, Nodes items) const {
    if (FillsColumnsFirst()) return axis == Axis::Vertical ? rows : LinesFor(items.size(), rows);
    if (axis == Axis::Vertical) return LinesFor(items.size(), CellCount(Axis::Horizontal, items));
    if (columns > 0) return columns;
    // The floor of 1 keeps a zero or negative pitch out of the division.
    const float pitch = std::max(1.0f, CellLength(axis, items) + spacing.x);
    // The 0.01 keeps a rounding error from costing a column that just fits. Even a cell wider than
    // the room gets one column.
    return std::max(1, static_cast<int>((Room(axis).size + spacing.x + 0.01f) / pitch));
}

float Grid::Length(Axis axis, int cells, float cellLength) const {
    const float gap = spacing[Index(axis)];
    return cells > 0 ? static_cast<float>(cells) * (cellLength + gap) - gap : 0;
}

} // namespace velmora

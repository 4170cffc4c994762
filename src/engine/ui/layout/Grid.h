#pragma once

#include "engine/ui/layout/LayoutGroup.h"

namespace velmora {

/// Puts children in cells of one size, row by row; with a fixed number of rows, column by column.
class Grid : public LayoutGroup {
public:
    Grid() : LayoutGroup(ChildAlignment::Top) {}

    /// Where it is 0, a fixed number of columns shares the width; failing that, the first child's size counts.
    Vec2 CellSize() const { return cellSize; }
    void SetCellSize(Vec2 value) { Change(cellSize, value); }
    Vec2 Spacing() const { return spacing; }
    void SetSpacing(Vec2 value) { Change(spacing, value); }
    /// With neither number fixed there are as many columns as fit.
    int Columns() const { return columns; }
    void SetColumns(int value) { Change(columns, value); }
    int Rows() const { return rows; }
    void SetRows(int value) { Change(rows, value); }

    void Arrange(Axis axis, Nodes items) override;

protected:
    LayoutSize MeasureItems(Axis axis, Nodes items) override;

private:
    bool FillsColumnsFirst() const { return columns <= 0 && rows > 0; }
    float CellLength(Axis axis, Nodes items) const;
    int CellCount(Axis axis, Nodes items) const;
    float Length(Axis axis, int cells, float cellLength) const;

    PROPERTY(Vec2, cellSize, {});
    PROPERTY(Vec2, spacing, {});
    PROPERTY(int, columns, 0);
    PROPERTY(int, rows, 0);
};

} // namespace velmora

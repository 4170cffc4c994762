#pragma once

#include <span>
#include <vector>

namespace velmora {

/// The indices from `first` up to, but not including, `end`.
struct IndexRange {
    int first = 0;
    int end = 0;

    bool Contains(int index) const { return index >= first && index < end; }
    bool operator==(const IndexRange&) const = default;
};

/// Where each cell of a list lies along its axis, searchable in logarithmic time.
class CellOffsets {
public:
    CellOffsets() = default;
    CellOffsets(std::span<const float> sizes, float spacing, float paddingBefore, float paddingAfter);

    int Count() const { return static_cast<int>(cells.size()); }
    float Start(int index) const { return cells.at(index).start; }
    float Size(int index) const { return cells.at(index).size; }
    /// The whole list's length, padding included.
    float Length() const { return length; }
    /// The cells that reach into the stretch between two offsets.
    IndexRange Between(float from, float to) const;

private:
    struct Cell {
        float start;
        float size;
    };

    std::vector<Cell> cells;
    float length = 0;
};

} // namespace velmora

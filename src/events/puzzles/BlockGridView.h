#pragma once

#include <vector>

#include "events/puzzles/BlockPuzzleRules.h"
#include "events/puzzles/EventLevelsAndLivesBlock.h"

namespace velmora {

/// The grid of a block puzzle's zone. A tap's removal and fall are shown at once; the answer then recolours every
/// block and brings the removed ones back at the top of their columns.
class BlockGridView : public Component {
public:
    /// Builds the blocks anew from a zone's columns.
    void Build(const BlockColumns& columns);
    /// The colours as they stand now.
    BlockColumns Colors() const;
    /// Marks what leaves and lets the blocks above it fall.
    void RemoveAndFall(const BlockMarks& marks);
    /// Takes the server's grid after the tap and its refill. False when it does not fit this grid.
    bool Refill(const BlockColumns& columns);
    bool IsEmpty() const { return Blocks.empty(); }

    /// A tap on a block, with its column and row.
    Callback<int, int> onBlockClick;

    std::vector<std::vector<Ref<EventLevelsAndLivesBlock>>> Blocks;
    int blockWidth = 0;

private:
    Vec2 PositionOf(int column, int row) const;

    PIECE(Node, gridContainer);
    PIECE(EventLevelsAndLivesBlock, blockTemplate);
};

} // namespace velmora

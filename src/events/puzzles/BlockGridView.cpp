/*
 * Lays out a grid of coloured blocks and plays a tap on it in two steps. Build fills Blocks,
 * indexed by column and then row. RemoveAndFall reorders each column at once, before the server
 * has answered, and Refill then puts the server's colours on the same block objects.
 */
#include "events/puzzles/BlockGridView.h"

#include <cmath>

#include "core/views/ViewUtilities.h"

namespace velmora {

REGISTER_COMPONENT(BlockGridView);

// Steps are counted from one: with a width of 60, column 2 and row 1 give (180, 120).
Vec2 BlockGridView::PositionOf(int column, int row) const {
    return {static_cast<float>(blockWidth * (column + 1)), static_cast<float>(blockWidth * (row + 1))};
}

void BlockGridView::Build(const BlockColumns& columns) {
    gridContainer->DestroyChildren();
    Blocks.clear();
    if (columns.empty()) return;
    // One share more than there are columns, rounded down: a width of 500 with 6 columns gives 500
    // / 7, so 71.
    blockWidth = static_cast<int>(std::floor(gridContainer->Width() / static_cast<float>(columns.size() + 1)));
    for (int column = 0; column < std::ssize(columns); ++column) {
        auto& blocks = Blocks.emplace_back();
        for (int row = 0; row < std::ssize(columns[column]); ++row) {
            const Ref block = Utilities::AddChild(gridContainer, blockTemplate);
            block->node->name = fmt::format("{}-{}", column, row);
            block->node->SetActive(true);
            block->node->SetSize({static_cast<float>(blockWidth), static_cast<float>(blockWidth)});
            block->node->SetAnchoredPosition(PositionOf(column, row));
            block->Setup(column, row, columns[column][row]);
            block->onClick = {this, [this](int x, int y) { onBlockClick(x, y); }};
            blocks.push_back(block);
        }
    }
}

BlockColumns BlockGridView::Colors() const {
    BlockColumns columns;
    for (const auto& blocks : Blocks) {
        auto& colors = columns.emplace_back();
        for (const auto& block : blocks) colors.push_back(block->color);
    }
    return columns;
}

void BlockGridView::RemoveAndFall(const BlockMarks& marks) {
    for (int column = 0; column < std::ssize(Blocks) && column < std::ssize(marks); ++column) {
        auto& blocks = Blocks[column];
        for (int row = 0; row < std::ssize(blocks); ++row)
            if (marks[column][row]) blocks[row]->Mark();
        // Gives the new row of every block, removed ones included. The rows must be distinct and
        // within the column, since each block is stored under its new row and a repeated one would
        // leave an empty reference.
        const std::vector<int> rows = BlockPuzzleRules::FallenRows(marks[column]);
        std::vector<Ref<EventLevelsAndLivesBlock>> fallen(blocks.size());
        for (int row = 0; row < std::ssize(blocks); ++row) {
            Ref<EventLevelsAndLivesBlock> block = blocks[row];
            // The block's own row is updated for removed blocks too, so it agrees with its place
            // in Blocks.
            block->y = rows[row];
            // The removed blocks shrink where they stood; the rest fall into the gaps.
            if (!marks[column][row] && rows[row] != row) block->MoveTo(PositionOf(column, rows[row]));
            fallen[rows[row]] = block;
        }
        blocks = std::move(fallen);
    }
}

bool BlockGridView::Refill(const BlockColumns& columns) {
    // All sizes are compared before any block is touched, so a grid that does not fit leaves this
    // one as it was.
    if (columns.size() != Blocks.size()) return false;
    for (int column = 0; column < std::ssize(Blocks); ++column)
        if (columns[column].size() != Blocks[column].size()) return false;
    for (int column = 0; column < std::ssize(Blocks); ++column) {
        for (int row = 0; row < std::ssize(Blocks[column]); ++row) {
            EventLevelsAndLivesBlock& block = *Blocks[column][row];
            block.SetColor(columns[column][row]);
            // Blocks that stayed need only the colour. A removed one is also unmarked, put
            // straight at the row RemoveAndFall gave it, and grown back.
            if (!block.ToBeDestroyed) continue;
            block.Unmark();
            block.MoveToWithoutAnimation(PositionOf(column, row));
            block.ScaleUp();
        }
    }
    return true;
}

} // namespace velmora

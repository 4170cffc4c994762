/*
 * Reads a zone's colours into a grid, works out which blocks a tap or weapon removes, and gives
 * the rows the blocks take afterwards. No state is kept and no grid passed in is changed. Marks
 * have the same shape as the grid, so one column of them can go straight to `FallenRows`.
 */
#include "events/puzzles/BlockPuzzleRules.h"

namespace velmora::BlockPuzzleRules {
namespace {

// The order of the checks matters: x is proved valid before `grid[x]` is read for its height.
bool Inside(const BlockColumns& grid, int x, int y) {
    return x >= 0 && y >= 0 && x < std::ssize(grid) && y < std::ssize(grid[x]);
}

BlockMarks NoMarks(const BlockColumns& grid) {
    BlockMarks marks;
    for (const auto& column : grid) marks.emplace_back(column.size(), false);
    return marks;
}

// Flood fill in four directions, so diagonal blocks do not join. The marks double as the visited
// list: without that check two neighbours of one colour would call each other for ever.
void Fill(const BlockColumns& grid, BlockMarks& marks, int x, int y, const std::string& color) {
    if (!Inside(grid, x, y) || grid[x][y] != color || marks[x][y]) return;
    marks[x][y] = true;
    Fill(grid, marks, x - 1, y, color);
    Fill(grid, marks, x + 1, y, color);
    Fill(grid, marks, x, y - 1, color);
    Fill(grid, marks, x, y + 1, color);
}

} // namespace

BlockColumns ReadColumns(const Json& zone) {
    BlockColumns columns;
    if (!zone.IsList() || zone.Size() == 0 || !zone.Items().front().IsList()) return columns;
    const size_t rows = zone.Items().front().Size();
    for (const Json& column : zone.Items()) {
        // One ragged or unreadable column rejects the whole zone, so a grid is never half read.
        if (!column.IsList() || column.Size() != rows) return {};
        std::vector<std::string>& colors = columns.emplace_back();
        for (const Json& color : column.Items()) colors.push_back(color.Text());
    }
    return columns;
}

bool HasNeighbourOfItsColor(const BlockColumns& grid, int x, int y) {
    if (!Inside(grid, x, y)) return false;
    const std::string& color = grid[x][y];
    for (const auto [dx, dy] : {std::pair{-1, 0}, {1, 0}, {0, -1}, {0, 1}}) {
        if (Inside(grid, x + dx, y + dy) && grid[x + dx][y + dy] == color) return true;
    }
    return false;
}

// A block with no match beside it still marks itself, so the result alone does not tell whether a
// tap without a weapon is allowed.
BlockMarks SameColorGroup(const BlockColumns& grid, int x, int y) {
    BlockMarks marks = NoMarks(grid);
    if (Inside(grid, x, y)) Fill(grid, marks, x, y, grid[x][y]);
    return marks;
}

BlockMarks WeaponTargets(const BlockColumns& grid, ResourceLevelAndLives weapon, int x, int y) {
    BlockMarks marks = NoMarks(grid);
    if (!Inside(grid, x, y)) return marks;
    for (int column = 0; column < std::ssize(grid); ++column) {
        for (int row = 0; row < std::ssize(grid[column]); ++row) {
            switch (weapon) {
                case ResourceLevelAndLives::Bomb:
                    // Edges simply cut the square: at (0, 0) only columns 0 to 1 and rows 0 to 1
                    // are marked, four blocks at most.
                    marks[column][row] = std::abs(column - x) <= 1 && std::abs(row - y) <= 1;
                    break;
                case ResourceLevelAndLives::ColorBomb: marks[column][row] = grid[column][row] == grid[x][y]; break;
                case ResourceLevelAndLives::Hammer: marks[column][row] = column == x && row == y; break;
                default: break;
            }
        }
    }
    return marks;
}

std::string WeaponName(ResourceLevelAndLives weapon) {
    switch (weapon) {
        case ResourceLevelAndLives::Bomb: return "bomb";
        case ResourceLevelAndLives::ColorBomb: return "color-bomb";
        case ResourceLevelAndLives::Hammer: return "hammer";
        default: return {};
    }
}

// Two passes share one counter, so each row is given out exactly once. Marks {false, true, false,
// true} give rows {0, 2, 1, 3}: the survivors take 0 and 1, the marked blocks 2 and 3.
std::vector<int> FallenRows(const std::vector<bool>& columnMarks) {
    std::vector<int> rows(columnMarks.size());
    int next = 0;
    for (size_t row = 0; row < columnMarks.size(); ++row)
        if (!columnMarks[row]) rows[row] = next++;
    for (size_t row = 0; row < columnMarks.size(); ++row)
        if (columnMarks[row]) rows[row] = next++;
    return rows;
}

} // namespace velmora::BlockPuzzleRules

#pragma once

#include <string>
#include <vector>

#include "base/Json.h"

namespace velmora {

/// What a block puzzle can buy, and the numbers of its weapon buttons (1 to 3).
enum class ResourceLevelAndLives { None = 0, Bomb = 1, ColorBomb = 2, Hammer = 3, Lives = 4, Tries = 5 };

/// The colours of the blocks, in the order of their pictures.
inline const std::vector<std::string> kBlockColors = {"blue", "green", "orange", "purple", "red", "yellow"};

/// A zone's blocks by colour name, [column][row], column 0 at the left and row 0 at the bottom.
using BlockColumns = std::vector<std::vector<std::string>>;
/// The blocks that a tap removes, in the same order.
using BlockMarks = std::vector<std::vector<bool>>;

namespace BlockPuzzleRules {

/// A "zone" or "zoneMap" of an answer: columns of colours from the bottom up, each as long as the first. Empty when
/// it is not such a list.
BlockColumns ReadColumns(const Json& zone);

/// Whether a tap on (x, y) without a weapon removes anything: a block beside it, above or below is of its colour.
bool HasNeighbourOfItsColor(const BlockColumns& grid, int x, int y);
/// The group of touching blocks of the colour of (x, y).
BlockMarks SameColorGroup(const BlockColumns& grid, int x, int y);
/// What a weapon removes from (x, y): the bomb the square of three around it, the colour bomb every block of its
/// colour, the hammer the block alone.
BlockMarks WeaponTargets(const BlockColumns& grid, ResourceLevelAndLives weapon, int x, int y);
/// The weapon's name in a tap's "weapon", empty for none.
std::string WeaponName(ResourceLevelAndLives weapon);

/// Where each block of a column goes when the marked ones leave it: its new row, the survivors at the bottom in
/// their order and the marked ones above them.
std::vector<int> FallenRows(const std::vector<bool>& columnMarks);

} // namespace BlockPuzzleRules
} // namespace velmora

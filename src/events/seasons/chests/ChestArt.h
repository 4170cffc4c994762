#pragma once

#include <algorithm>
#include <array>
#include <string>

namespace velmora::ChestArt {

// The pictures of a chest are "closed_chest_", "top_chest_" and "bottom_chest_" of the "Chests" sheet, each followed
// by an art number: "0" for the day's chests, and by row for the season's ladder, which has at most 31 rows.
inline constexpr char TopChest[] = "top_chest_";
inline constexpr char BottomChest[] = "bottom_chest_";
inline constexpr char ClosedChest[] = "closed_chest_";
inline constexpr char DailyChestTypeIndex[] = "0";
inline constexpr int MostRows = 31;

inline constexpr std::array<int, MostRows> freeChestsByRowIndex{4, 1, 3, 2, 4, 1, 4, 2, 3, 1, 2, 3, 4, 2, 3, 2,
                                                                1, 4, 2, 1, 3, 4, 2, 4, 1, 3, 4, 1, 3, 2, 3};
inline constexpr std::array<int, MostRows> premiumChestsByRowIndex{5,  29, 32, 7,  34, 21, 9,  35, 6, 33, 19,
                                                                   14, 22, 30, 10, 26, 25, 17, 15, 8, 28, 5,
                                                                   11, 13, 12, 18, 31, 16, 23, 24, 20};

/// A row beyond the tables takes the art of the last.
inline std::string Free(int rowIndex) {
    return std::to_string(freeChestsByRowIndex[std::clamp(rowIndex, 0, MostRows - 1)]);
}
inline std::string Premium(int rowIndex) {
    return std::to_string(premiumChestsByRowIndex[std::clamp(rowIndex, 0, MostRows - 1)]);
}

} // namespace velmora::ChestArt

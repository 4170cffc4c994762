/*
 * Cuts a square into shelves stacked along y and serves rectangles from the gaps left along each.
 * The shelves stay sorted and cover the whole square, and a shelf's gaps stay sorted with no two
 * touching. Only empty shelves are split or joined, so a taken rectangle's y names its shelf until
 * it is given back.
 */
#include "engine/render/textures/ShelfPacker.h"

#include <algorithm>

namespace velmora {
namespace {

/// Sorted neighbours become one where `join` absorbs the second into the first.
template <class T>
void JoinNeighbours(std::vector<T>& items, auto join) {
    // Going from the back, one pass merges a stretch with the neighbours on both its sides.
    for (size_t i = items.size(); i-- > 1;) {
        if (join(items[i - 1], items[i])) items.erase(items.begin() + static_cast<std::ptrdiff_t>(i));
    }
}

} // namespace

ShelfPacker::ShelfPacker(int side) : side(side), shelves{{0, side, {{0, side}}}} {}

std::optional<PixelRect> ShelfPacker::Take(int width, int height) {
    // Checked first, since an empty shelf would otherwise be split below for a rectangle that no
    // gap can hold.
    if (width > side) return std::nullopt;
    for (Shelf& shelf : shelves) {
        // For a height of 16, shelves in use qualify from 16 to 24.
        if (IsEmpty(shelf) || shelf.height < height || shelf.height > height * 3 / 2) continue;
        if (const auto taken = TakeFrom(shelf, width, height)) return taken;
    }

    auto shelf = std::ranges::find_if(shelves, [&](const Shelf& s) { return IsEmpty(s) && s.height >= height; });
    if (shelf == shelves.end()) return std::nullopt;
    if (const int spare = shelf->height - height; spare > 0) {
        shelf->height = height;
        // The insertion may move the vector's storage, so the trimmed shelf is found again from
        // the new one after it.
        shelf = shelves.insert(shelf + 1, {shelf->y + height, spare, {{0, side}}}) - 1;
    }
    return TakeFrom(*shelf, width, height);
}

void ShelfPacker::GiveBack(const PixelRect& taken) {
    std::vector<Gap>& gaps = std::ranges::find(shelves, taken.y, &Shelf::y)->gaps;
    gaps.insert(std::ranges::lower_bound(gaps, taken.x, {}, &Gap::x), {taken.x, taken.width});
    JoinNeighbours(gaps, [](Gap& left, const Gap& right) {
        if (left.x + left.width != right.x) return false;
        left.width += right.width;
        return true;
    });
    JoinNeighbours(shelves, [&](Shelf& upper, const Shelf& lower) {
        if (!IsEmpty(upper) || !IsEmpty(lower)) return false;
        upper.height += lower.height;
        return true;
    });
}

bool ShelfPacker::IsEmpty(const Shelf& shelf) const {
    // Relies on joined gaps: a free shelf in two pieces would not count.
    return shelf.gaps.size() == 1 && shelf.gaps.front().width == side;
}

std::optional<PixelRect> ShelfPacker::TakeFrom(Shelf& shelf, int width, int height) {
    const auto gap = std::ranges::find_if(shelf.gaps, [&](const Gap& g) { return g.width >= width; });
    if (gap == shelf.gaps.end()) return std::nullopt;
    const PixelRect taken{gap->x, shelf.y, width, height};
    gap->x += width;
    gap->width -= width;
    if (gap->width == 0) shelf.gaps.erase(gap);
    return taken;
}

} // namespace velmora

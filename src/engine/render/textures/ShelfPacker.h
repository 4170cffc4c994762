#pragma once

#include <optional>
#include <vector>

#include "base/PixelRect.h"

namespace velmora {

/// Hands out rectangles of a square in rows, and takes them back, since thumbnails come and go all day.
class ShelfPacker {
public:
    explicit ShelfPacker(int side);

    std::optional<PixelRect> Take(int width, int height);
    void GiveBack(const PixelRect& taken);

private:
    struct Gap {
        int x, width;
    };
    struct Shelf {
        int y, height;
        std::vector<Gap> gaps;
    };

    bool IsEmpty(const Shelf& shelf) const;
    static std::optional<PixelRect> TakeFrom(Shelf& shelf, int width, int height);

    int side;
    std::vector<Shelf> shelves;
};

} // namespace velmora

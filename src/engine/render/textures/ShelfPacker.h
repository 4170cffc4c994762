#pragma once

#include <optional>
#include <vector>

namespace velmora {

/// A block of pixels, counted from the top left.
struct PixelRect {
    int x = 0, y = 0, width = 0, height = 0;

    bool operator==(const PixelRect&) const = default;
};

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

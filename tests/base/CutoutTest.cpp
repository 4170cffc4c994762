#include <gtest/gtest.h>

#include <vector>

#include "base/Cutout.h"

namespace velmora {

/// A picture with a clear margin around a block of every alpha, some of it half transparent.
Bitmap Framed(int width, int height, PixelRect block) {
    Bitmap bitmap(width, height);
    for (int y = block.y; y < block.y + block.height; ++y) {
        for (int x = block.x; x < block.x + block.width; ++x) {
            uint8_t* pixel = bitmap.Pixel(x, y);
            pixel[0] = static_cast<uint8_t>(x * 7);
            pixel[1] = static_cast<uint8_t>(y * 5);
            pixel[2] = 200;
            pixel[3] = static_cast<uint8_t>(x * 13 + y);
            if (pixel[3] == 0) pixel[3] = 1;
        }
    }
    return bitmap;
}

TEST(Cutout, MadeWhereTheBitmapLiesItHoldsWhatACopyHolds) {
    // Mostly kept, so made in place; mostly margin, so copied; wholly clear; a single row.
    for (const auto& [width, height, block] : std::vector<std::tuple<int, int, PixelRect>>{{120, 90, {9, 3, 100, 80}},
                                                                                           {200, 200, {50, 60, 20, 30}},
                                                                                           {40, 30, {0, 0, 0, 0}},
                                                                                           {64, 1, {0, 0, 64, 1}}}) {
        Bitmap bitmap = Framed(width, height, block);
        const Cutout copied(std::as_const(bitmap));
        const Cutout moved(std::move(bitmap));
        EXPECT_EQ(moved.Visible(), copied.Visible());
        EXPECT_EQ(moved.Kept(), copied.Kept());
        EXPECT_EQ(std::vector(moved.Texels().begin(), moved.Texels().end()),
                  std::vector(copied.Texels().begin(), copied.Texels().end()))
            << width << "x" << height;
        EXPECT_EQ(moved.ToBitmap().pixels, copied.ToBitmap().pixels);
    }
}

} // namespace velmora

/*
 * Checks that a WebP is decoded into a buffer of the caller's only when its RGBA bytes fit there,
 * and is refused otherwise. The inputs are encoded on the spot with libwebp, so their sizes are
 * known.
 */
#include <gtest/gtest.h>
#include <webp/encode.h>

#include <string>
#include <vector>

#include "platform/pictures/PooledWebp.h"

namespace velmora {
namespace {

std::string LosslessWebp(int width, int height) {
    const std::vector<uint8_t> pixels(size_t{4} * width * height, 200);
    uint8_t* output = nullptr;
    const size_t size = WebPEncodeLosslessRGBA(pixels.data(), width, height, width * 4, &output);
    // Copied before the buffer is released; libwebp allocated it, so WebPFree has to free it.
    std::string bytes(reinterpret_cast<const char*>(output), size);
    WebPFree(output);
    return bytes;
}

TEST(PooledWebp, DecodesOnlyWhatFitsThePoolAndNeverWritesPastIt) {
    const std::string small = LosslessWebp(16, 8);
    const std::string large = LosslessWebp(1100, 1000); // more than 1,048,576 pixels: over 4 MiB as RGBA
    EXPECT_EQ(ReadWebpSize(large)->RgbaBytes(), 4'400'000u);

    // Holds 4,194,304 bytes, fewer than the 4,400,000 of the large picture. The later buffer of
    // exactly that size is enough.
    std::vector<uint8_t> pool(4 * 1024 * 1024);
    Bitmap bitmap;
    EXPECT_FALSE(DecodeWebpInto(large, pool, bitmap));
    EXPECT_TRUE(bitmap.IsEmpty());
    EXPECT_FALSE(DecodeWebpInto("RIFF not a picture", pool, bitmap));
    EXPECT_FALSE(ReadWebpSize("RIFF not a picture"));

    ASSERT_TRUE(DecodeWebpInto(small, pool, bitmap));
    EXPECT_EQ(bitmap.width, 16);
    EXPECT_EQ(bitmap.Pixel(15, 7)[0], 200);
    std::vector<uint8_t> grown(4'400'000);
    EXPECT_TRUE(DecodeWebpInto(large, grown, bitmap));
    EXPECT_EQ(bitmap.height, 1000);
}

TEST(PooledWebp, CountsTheBytesOfAnyHeaderIn64Bits) {
    // 16383 is the longest side WebP allows, which makes 1,073,610,756 bytes.
    EXPECT_EQ((WebpSize{16383, 16383}.RgbaBytes()), uint64_t{4} * 16383 * 16383);
}

} // namespace
} // namespace velmora

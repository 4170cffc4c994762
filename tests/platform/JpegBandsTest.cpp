/*
 * Holds decoding a JPEG in bands against decoding it whole: both must give the same size and
 * pixels, and what the whole decode refuses must make the banded one throw. DecodeInBands joins
 * the bands into one buffer and notes the rows of each, so that the two results can be compared
 * directly. Most inputs are encoded from generated noise.
 */
#include <gtest/gtest.h>

#include "platform/pictures/JpegBands.h"
#include "platform/pictures/PictureCodec.h"
#include "platform/storage/Files.h"

namespace velmora {
namespace {

// Every fourth byte is an opaque alpha; the others are a hash of their index, the same on each
// run, so that a shifted or swapped row shows. Byte 1, for one, becomes 187.
Bitmap Noise(int width, int height) {
    Bitmap noise(width, height);
    for (size_t at = 0; at < noise.pixels.size(); ++at) {
        noise.pixels[at] = at % 4 == 3 ? 255 : static_cast<uint8_t>((at * 2654435761u) >> 13);
    }
    return noise;
}

struct Bands {
    int width = 0, height = 0;
    std::vector<uint8_t> pixels;
    std::vector<size_t> rowCounts;
};

Bands DecodeInBands(std::string_view jpeg, int bandRows) {
    Bands bands;
    DecodeJpegInBands(
        jpeg, bandRows,
        [&](int width, int height) {
            EXPECT_EQ(bands.width, 0) << "the size comes once, first";
            bands.width = width;
            bands.height = height;
        },
        [&](std::span<const uint8_t> rows) {
            bands.pixels.insert(bands.pixels.end(), rows.begin(), rows.end());
            // Needs the width, so the size has to come before the first rows. At 37 pixels wide a
            // row is 148 bytes, and a band of 2368 bytes counts as 16 rows.
            bands.rowCounts.push_back(rows.size() / (4 * size_t(bands.width)));
        });
    return bands;
}

TEST(JpegBandsTest, BandsHoldThePixelsOfTheWholeDecode) {
    struct Case {
        const char* name;
        std::string jpeg;
        int bandRows;
    };
    const Case cases[] = {
        {"a pixel", EncodeJpeg(Noise(1, 1)), 16},
        {"odd sides", EncodeJpeg(Noise(37, 53)), 16},
        {"fewer rows than a band", EncodeJpeg(Noise(201, 5)), 16},
        {"narrow and tall", EncodeJpeg(Noise(3, 101)), 16},
        {"bands of one row", EncodeJpeg(Noise(17, 9)), 1},
        {"bands of an odd count", EncodeJpeg(Noise(1001, 67), 90), 7},
        {"progressive", ReadFile("tests/platform/pictures/grey.jpg").value(), 16},
    };
    for (const Case& test : cases) {
        const Bitmap whole = DecodePicture(test.jpeg).frames.at(0).picture.ToBitmap();
        const Bands bands = DecodeInBands(test.jpeg, test.bandRows);
        EXPECT_EQ(std::pair(bands.width, bands.height), std::pair(whole.width, whole.height)) << test.name;
        EXPECT_TRUE(bands.pixels == whole.pixels) << test.name;

        // Only the last band may be shorter: 53 rows in bands of 16 come as 16, 16, 16 and 5,
        // while a picture of 5 rows is one band of 5.
        const size_t full = static_cast<size_t>(std::min(test.bandRows, whole.height));
        ASSERT_FALSE(bands.rowCounts.empty()) << test.name;
        for (size_t band = 0; band + 1 < bands.rowCounts.size(); ++band) EXPECT_EQ(bands.rowCounts[band], full);
        EXPECT_GE(bands.rowCounts.back(), 1u);
        EXPECT_LE(bands.rowCounts.back(), full);
    }
}

TEST(JpegBandsTest, WhatTheWholeDecodeRefusesThrows) {
    const std::string jpeg = EncodeJpeg(Noise(40, 40));
    std::string huge = ReadFile("tests/platform/pictures/grey.jpg").value();
    // In a JPEG frame header the height and width, two bytes each, start five bytes after the
    // start of the marker. Both become 61441.
    huge.replace(huge.find("\xFF\xC2") + 5, 4, "\xF0\x01\xF0\x01");
    const std::pair<const char*, std::string> cases[] = {
        {"empty", ""},
        {"a mark alone", "\xFF\xD8"},
        {"cut short", jpeg.substr(0, jpeg.size() * 2 / 3)},
        {"too large", huge},
    };
    for (const auto& [name, bytes] : cases) {
        EXPECT_FALSE(DecodePicture(bytes)) << name;
        EXPECT_ANY_THROW(DecodeInBands(bytes, 16)) << name;
    }
}

} // namespace
} // namespace velmora

/*
 * Checks the picture codec on small sample files and on pictures encoded here: pixel values, frame
 * times, orientation, refusals, encoding and shrinking. Decoding reports failure through the
 * result's error text, while encoding an empty bitmap throws.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "platform/pictures/PictureCodec.h"
#include "platform/storage/Files.h"

namespace velmora {
namespace {

using Rgba = std::array<int, 4>;

std::string Sample(const std::string& name) {
    return ReadFile("tests/platform/pictures/" + name).value();
}

// Widened to int, so that a failed comparison prints numbers and not characters.
Rgba At(const Bitmap& bitmap, int x, int y) {
    const uint8_t* pixel = bitmap.Pixel(x, y);
    return {pixel[0], pixel[1], pixel[2], pixel[3]};
}

TEST(PictureTest, DecodesStraightAlphaTopRowFirst) {
    for (const char* name : {"still.webp", "animated.webp", "palette.png"}) {
        const Bitmap bitmap = DecodePicture(Sample(name)).frames.at(0).picture.ToBitmap();
        EXPECT_EQ(std::pair(bitmap.width, bitmap.height), std::pair(4, 3)) << name;
        EXPECT_EQ(At(bitmap, 0, 0), (Rgba{255, 0, 0, 255})) << name;
        // Blue stays 255 at an alpha of 128; premultiplied it would be 128 as well. The red first
        // corner and this last one also settle the order of rows.
        EXPECT_EQ(At(bitmap, 3, 2), (Rgba{0, 0, 255, 128})) << name;
    }
    EXPECT_EQ(At(DecodePicture(Sample("grey.jpg")).frames.at(0).picture.ToBitmap(), 15, 7), (Rgba{200, 200, 200, 255}));
}

TEST(PictureTest, FramesCarryTheirEndTimes) {
    EXPECT_EQ(DecodePicture(Sample("still.webp")).frames.at(0).endTime, 0);
    const auto frames = DecodePicture(Sample("animated.webp")).frames;
    ASSERT_EQ(frames.size(), 2u);
    EXPECT_EQ(frames[0].endTime, 100);
    // End times count from the start of the animation, so the second frame lasts 250.
    EXPECT_EQ(frames[1].endTime, 350);
    EXPECT_EQ(At(frames[1].picture.ToBitmap(), 0, 0), (Rgba{0, 255, 0, 255}));
}

TEST(PictureTest, APhotoIsTurnedUprightAsItsCameraSays) {
    const Bitmap photo = DecodePicture(Sample("sideways.jpg")).frames.at(0).picture.ToBitmap();
    EXPECT_EQ(std::pair(photo.width, photo.height), std::pair(16, 32));
    // Red at the top and blue at the bottom show which way it was turned; the limits are loose
    // because JPEG is lossy.
    EXPECT_GT(At(photo, 8, 2)[0], 240);
    EXPECT_GT(At(photo, 8, 29)[2], 240);
}

TEST(PictureTest, BadBytesGiveAnError) {
    std::vector<std::string> inputs = {"", "<html>", "RIFF", "\x89PNG", "\xFF\xD8"};
    for (const char* name : {"still.webp", "animated.webp", "palette.png", "grey.jpg"}) {
        inputs.push_back(Sample(name).substr(0, Sample(name).size() * 2 / 3));
    }
    std::string huge = Sample("grey.jpg");
    // Overwrites the height and width in the progressive frame header with 61441 each, while the
    // rest of the file stays intact.
    huge.replace(huge.find("\xFF\xC2") + 5, 4, "\xF0\x01\xF0\x01");
    EXPECT_EQ(DecodePicture(huge).error, "The picture is too large");

    for (const std::string& bytes : inputs) {
        const DecodedPicture picture = DecodePicture(bytes);
        EXPECT_TRUE(!picture && !picture.error.empty()) << bytes.size();
    }
}

TEST(PictureTest, EncodesAndShrinks) {
    const Bitmap original = DecodePicture(Sample("still.webp")).frames.at(0).picture.ToBitmap();
    EXPECT_EQ(DecodePicture(EncodePng(original)).frames.at(0).picture.ToBitmap().pixels, original.pixels);
    // JPEG has no alpha, so the transparent pixels of a new bitmap are expected to come out white.
    EXPECT_EQ(At(DecodePicture(EncodeJpeg(Bitmap(9, 9))).frames.at(0).picture.ToBitmap(), 4, 4),
              (Rgba{255, 255, 255, 255}));
    EXPECT_THROW(EncodePng({}), std::runtime_error);

    Bitmap strip(4, 1);
    std::ranges::copy(Rgba{200, 0, 0, 255}, strip.Pixel(0, 0));
    const Bitmap small = ShrinkToFit(strip, 2);
    EXPECT_EQ(std::pair(small.width, small.height), std::pair(2, 1));
    // One opaque red pixel and one transparent one merge: alpha is 255 / 2, rounded down to 127,
    // while red stays 200 because colours are weighted by alpha. A plain average would darken it
    // to 100.
    EXPECT_EQ(At(small, 0, 0), (Rgba{200, 0, 0, 127}));
}

} // namespace
} // namespace velmora

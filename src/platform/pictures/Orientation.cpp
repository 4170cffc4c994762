/*
 * Reads the Exif orientation from the bytes of a JPEG and turns its decoded bitmap to match.
 * ExifData finds the segment, OrientationOf walks its table of tags, and TurnUpright copies the
 * pixels to their new places. A missing Exif block, or one cut off before the value, counts as
 * upright.
 */
#include "platform/pictures/Orientation.h"

#include <algorithm>

namespace velmora {

namespace {

constexpr size_t kUpright = 1;
constexpr size_t kOrientationTag = 0x0112;
constexpr size_t kTagEntrySize = 12;

/// What lies beyond the end reads as 0.
size_t Number(std::string_view bytes, size_t at, size_t size, bool isBigEndian = true) {
    if (at + size > bytes.size()) return 0;
    size_t number = 0;
    for (size_t index = 0; index < size; ++index) {
        // Little-endian bytes are taken from the far end: 12 01 gives 0x01 << 8 | 0x12, which is
        // 0x0112.
        number = number << 8 | static_cast<uint8_t>(bytes[at + (isBigEndian ? index : size - 1 - index)]);
    }
    return number;
}

std::string_view ExifData(std::string_view jpeg) {
    constexpr std::string_view kHeader("Exif\0\0", 6);
    // The application segments, FFE0 to FFEF, lead the file.
    for (size_t at = 2; Number(jpeg, at, 2) >> 4 == 0xFFE; at += 2 + Number(jpeg, at + 2, 2)) {
        // The contents follow a 2-byte marker and a 2-byte length. The length counts itself but
        // not the marker, hence the extra 2 in the loop's step. `std::min` keeps `substr` from
        // throwing when the file ends early.
        const std::string_view contents = jpeg.substr(std::min(at + 4, jpeg.size()));
        if (contents.starts_with(kHeader)) return contents.substr(kHeader.size());
    }
    return {};
}

size_t OrientationOf(std::string_view exif) {
    const auto read = [&](size_t at, size_t size) { return Number(exif, at, size, exif.starts_with("MM")); };
    // Offsets count from the byte-order mark, with which the Exif data begins.
    const size_t directory = read(4, 4);
    for (size_t index = 0; index < read(directory, 2); ++index) {
        const size_t entry = directory + 2 + index * kTagEntrySize;
        // The value starts at byte 8 of an entry, after the tag, its type and its count.
        if (read(entry, 2) == kOrientationTag) return read(entry + 8, 2);
    }
    return kUpright;
}

} // namespace

bool IsStoredUpright(std::string_view jpeg) {
    const size_t orientation = OrientationOf(ExifData(jpeg));
    // Outside 1 to 8 the number has no meaning, and the picture stays as it is.
    return orientation <= kUpright || orientation > 8;
}

Bitmap TurnUpright(Bitmap stored, std::string_view jpeg) {
    if (IsStoredUpright(jpeg)) return stored;
    const size_t orientation = OrientationOf(ExifData(jpeg));
    // From 5 on the picture lies on its side, so width and height change places.
    const bool swapsAxes = orientation >= 5;
    const bool mirrorsX = orientation == 2 || orientation == 3 || orientation == 6 || orientation == 7;
    const bool mirrorsY = orientation == 3 || orientation == 4 || orientation >= 7;

    Bitmap upright = swapsAxes ? Bitmap(stored.height, stored.width) : Bitmap(stored.width, stored.height);
    for (int y = 0; y < upright.height; ++y) {
        const int row = mirrorsY ? upright.height - 1 - y : y;
        for (int x = 0; x < upright.width; ++x) {
            const int column = mirrorsX ? upright.width - 1 - x : x;
            // Each upright pixel looks up its source. With orientation 6 and a stored picture of 4
            // by 3, the upright one is 3 by 4, and its pixel (0, 0) has column 2 and row 0, so it
            // comes from stored (0, 2), the bottom left corner.
            std::copy_n(swapsAxes ? stored.Pixel(row, column) : stored.Pixel(column, row), 4, upright.Pixel(x, y));
        }
    }
    return upright;
}

} // namespace velmora

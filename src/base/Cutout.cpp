/*
 * Cuts a picture down to its visible block and a margin, and keeps that as premultiplied RGBA or
 * as alpha alone. `FindBlocks` measures the outline first, since the size of the store follows
 * from it; the constructors then fill a store that copies of the cutout can share. `Texels` reads
 * the end of that store, which lets a file with an outline in front serve like plain memory.
 * `ToBitmap` turns any block back into straight pixels.
 */
#include "base/Cutout.h"

#include <algorithm>
#include <array>
#include <cstring>
#include <utility>

namespace velmora {
namespace {

/// Trimming leaves this much clear room and cuts on multiples of it, so that layers of one figure shrink alike.
constexpr int kTrimStep = 8;
constexpr size_t kTexelSize = 4;
constexpr unsigned kOpaque = 255;

/// Below this share of its pixels kept, a picture's cutout is a copy, so that its margins do not stay in memory.
constexpr double kShareKeptInPlace = 0.5;

/// A bitmap's pixels, whose first bytes have become the texels.
class BitmapStore final : public ByteStore {
public:
    BitmapStore(std::vector<uint8_t> pixels, size_t size) : pixels(std::move(pixels)), size(size) {}

    // Ends at the last texel, not at the end of the buffer, because `Texels` counts back from the
    // end.
    std::span<const uint8_t> Bytes() const override { return {pixels.data(), size}; }

private:
    std::vector<uint8_t> pixels;
    size_t size;
};

class MemoryStore final : public ByteStore {
public:
    // The memory starts uninitialised, so whoever creates the store must write every byte.
    explicit MemoryStore(size_t size) : size(size), bytes(std::make_unique_for_overwrite<uint8_t[]>(size)) {}

    std::span<const uint8_t> Bytes() const override { return {bytes.get(), size}; }
    uint8_t* Data() { return bytes.get(); }

private:
    size_t size;
    std::unique_ptr<uint8_t[]> bytes;
};

bool IsZero(const uint8_t* bytes, size_t count) {
    // Comparing the bytes with themselves one place on proves each equal to the next, and the
    // first is zero. Needs at least one byte.
    return bytes[0] == 0 && std::memcmp(bytes, bytes + 1, count - 1) == 0;
}

/// Comparing many pixels at once is far faster than walking them, and most of a figure's layer holds nothing.
bool IsClear(const uint8_t* pixels, int count) {
    // Zero bytes are the quick case. Pixels with colour but no alpha fail it and are still found
    // clear by the loop. A count of 0 returns before anything is read, which `VisibleBlock` relies
    // on at the picture's edges.
    if (count <= 0 || IsZero(pixels, kTexelSize * count)) return true;
    for (int x = 0; x < count; ++x) {
        if (pixels[kTexelSize * x + 3] != 0) return false;
    }
    return true;
}

PixelRect VisibleBlock(const Bitmap& bitmap) {
    int top = 0, bottom = bitmap.height;
    while (top < bottom && IsClear(bitmap.Pixel(0, top), bitmap.width)) ++top;
    while (top < bottom && IsClear(bitmap.Pixel(0, bottom - 1), bitmap.width)) --bottom;
    if (top == bottom) return {};

    // These start crossed over, so the first visible row sets both. Later rows are searched only
    // outside the bounds found so far. In a picture 20 wide, a row visible from 5 to 9 gives left
    // 5 and right 10.
    int left = bitmap.width, right = 0;
    for (int y = top; y < bottom; ++y) {
        if (!IsClear(bitmap.Pixel(0, y), left)) {
            // Needs no bound, as `IsClear` has just found a visible pixel in this stretch.
            for (left = 0; bitmap.Pixel(left, y)[3] == 0;) ++left;
        }
        if (!IsClear(bitmap.Pixel(right, y), bitmap.width - right)) {
            for (right = bitmap.width; bitmap.Pixel(right - 1, y)[3] == 0;) --right;
        }
    }
    return {left, top, right - left, bottom - top};
}

PixelRect WithMargin(const PixelRect& block, const Bitmap& within) {
    // Leaves 8 to 15 clear pixels on each side unless the picture ends sooner. A block from 20 to
    // 50 is kept from 8 to 64.
    const auto start = [](int at) { return std::max(at / kTrimStep - 1, 0) * kTrimStep; };
    const auto end = [](int at, int limit) { return std::min(((at - 1) / kTrimStep + 2) * kTrimStep, limit); };
    const int x = start(block.x), y = start(block.y);
    return {x, y, end(block.x + block.width, within.width) - x, end(block.y + block.height, within.height) - y};
}

/// Sanitizing each pixel would make this the dearest step of a test; the copy before it checks the same range.
[[clang::no_sanitize("address", "undefined")]] void Premultiply(uint8_t* texels, size_t count) {
    for (uint8_t* texel = texels; texel != texels + kTexelSize * count; texel += kTexelSize) {
        const unsigned alpha = texel[3];
        if (alpha == kOpaque) continue;
        // Adding 127 rounds to the nearest: 200 at alpha 128 becomes 25727 / 255, which is 100.
        for (int channel = 0; channel < 3; ++channel) texel[channel] = (texel[channel] * alpha + 127) / kOpaque;
    }
}

void Straighten(const uint8_t* texel, uint8_t* pixel) {
    const unsigned alpha = pixel[3] = texel[3];
    for (int channel = 0; channel < 3 && alpha > 0; ++channel) {
        // Undoes `Premultiply` up to rounding: 100 at alpha 128 comes back as 199, not 200. The
        // cap holds a channel larger than its alpha to 255. At alpha 0 the colour is left as the
        // pixel had it.
        pixel[channel] = std::min((texel[channel] * kOpaque + alpha / 2) / alpha, kOpaque);
    }
}

bool Holds(const PixelRect& outer, const PixelRect& inner) {
    // The sums are taken in 64 bits because an outline from a file may hold numbers that overflow
    // an int.
    return inner.x >= outer.x && inner.y >= outer.y && inner.width >= 0 && inner.height >= 0 &&
           int64_t{inner.x} + inner.width <= int64_t{outer.x} + outer.width &&
           int64_t{inner.y} + inner.height <= int64_t{outer.y} + outer.height;
}

} // namespace

Cutout::Cutout(const Bitmap& bitmap) : Cutout(bitmap, static_cast<int>(kTexelSize)) {}

Cutout Cutout::OfAlpha(const Bitmap& bitmap) {
    return {bitmap, 1};
}

Cutout::Cutout(Bitmap&& bitmap) : outline{bitmap.width, bitmap.height} {
    // A picture with nothing visible keeps its size but gets no store, and the bitmap stays as it
    // was.
    if (!FindBlocks(bitmap)) return;
    const PixelRect& kept = outline.kept;
    const size_t keptTexels = size_t{1} * kept.width * kept.height;
    // A kept block of 40 by 50 in a picture of 100 by 100 is 2000 of 10000, so it is copied.
    // `std::as_const` picks the copying constructor; without it this one would call itself again.
    if (static_cast<double>(keptTexels) < kShareKeptInPlace * bitmap.width * bitmap.height) {
        *this = Cutout(std::as_const(bitmap));
        return;
    }
    // Each kept row moves to the front, to no later a place than its own, so rows not yet moved stay whole.
    const size_t rowBytes = kTexelSize * kept.width;
    for (int y = 0; y < kept.height; ++y) {
        uint8_t* row = bitmap.pixels.data() + y * rowBytes;
        std::memmove(row, bitmap.Pixel(kept.x, kept.y + y), rowBytes);
        Premultiply(row, kept.width);
    }
    store = std::make_shared<BitmapStore>(std::move(bitmap.pixels), TexelBytes());
    // The pixels have moved out, so the width and height must not outlive them.
    bitmap = {};
}

bool Cutout::FindBlocks(const Bitmap& bitmap) {
    if (!bitmap.IsEmpty()) outline.visible = VisibleBlock(bitmap);
    if (outline.visible.width == 0) return false;
    outline.kept = WithMargin(outline.visible, bitmap);
    return true;
}

Cutout::Cutout(const Bitmap& bitmap, int texelSize) : outline{bitmap.width, bitmap.height}, texelSize(texelSize) {
    if (!FindBlocks(bitmap)) return;
    const PixelRect& kept = outline.kept;

    const auto memory = std::make_shared<MemoryStore>(TexelBytes());
    const size_t rowBytes = kTexelSize * kept.width;
    for (int y = 0; y < kept.height; ++y) {
        const uint8_t* pixels = bitmap.Pixel(kept.x, kept.y + y);
        // Alpha alone needs no premultiplying, and its rows are a quarter as long.
        if (texelSize == 1) {
            uint8_t* row = memory->Data() + y * kept.width;
            for (int x = 0; x < kept.width; ++x) row[x] = pixels[kTexelSize * x + 3];
            continue;
        }
        uint8_t* row = memory->Data() + y * rowBytes;
        std::memcpy(row, pixels, rowBytes);
        Premultiply(row, kept.width);
    }
    store = memory;
}

std::vector<uint8_t> Cutout::HeadOfOpaque(int width, int height) {
    Cutout cutout;
    const PixelRect whole{0, 0, width, height};
    // With no clear pixel, both blocks are the whole picture. No texels are made, as only the head
    // is wanted.
    cutout.outline = {width, height, whole, whole};
    const std::span<const uint8_t> head = cutout.Head();
    // A span owns nothing, so the bytes are copied out before the local cutout goes.
    return {head.begin(), head.end()};
}

std::optional<Cutout> Cutout::FromFile(std::shared_ptr<const ByteStore> file) {
    const std::span<const uint8_t> bytes = file->Bytes();
    if (bytes.size() < sizeof(Outline)) return std::nullopt;
    Cutout cutout;
    std::memcpy(&cutout.outline, bytes.data(), sizeof(Outline));
    cutout.store = std::move(file);
    // The order matters: `Holds` rules out negative sizes before `TexelBytes` converts them to
    // unsigned. The length must match exactly, so a file cut short or with bytes left over is
    // refused.
    const bool isWhole = Holds({0, 0, cutout.Width(), cutout.Height()}, cutout.Kept()) &&
                         Holds(cutout.Kept(), cutout.Visible()) &&
                         bytes.size() == sizeof(Outline) + cutout.TexelBytes();
    return isWhole ? std::optional(cutout) : std::nullopt;
}

std::span<const uint8_t> Cutout::Texels() const {
    return store ? store->Bytes().last(TexelBytes()) : std::span<const uint8_t>();
}

void Cutout::Rest() const {
    if (store) store->Rest();
}

void Cutout::Rest(std::span<const uint8_t> texels) const {
    if (store) store->Rest(texels);
}

// Visits only the part of the block that lies in the kept one; the rest stays transparent. For
// columns 0 to 19 and a kept block starting at 8, it reads 8 to 19. Without a store the kept block
// is empty, so the null pointer is never read.
Bitmap Cutout::ToBitmap(const PixelRect& block) const {
    Bitmap bitmap(std::max(block.width, 0), std::max(block.height, 0));
    const PixelRect& kept = Kept();
    const uint8_t* texels = Texels().data();
    for (int y = std::max(block.y, kept.y); y < std::min(block.y + block.height, kept.y + kept.height); ++y) {
        const uint8_t* row = texels + static_cast<size_t>(TexelSize()) * kept.width * (y - kept.y);
        for (int x = std::max(block.x, kept.x); x < std::min(block.x + block.width, kept.x + kept.width); ++x) {
            const uint8_t* texel = row + static_cast<size_t>(TexelSize()) * (x - kept.x);
            // A white texel of that alpha, premultiplied.
            const std::array<uint8_t, kTexelSize> white{texel[0], texel[0], texel[0], texel[0]};
            Straighten(TexelSize() == 1 ? white.data() : texel, bitmap.Pixel(x - block.x, y - block.y));
        }
    }
    return bitmap;
}

size_t Cutout::TexelBytes() const {
    // The cast comes first so that the whole product is worked out in `size_t`, not in int.
    return static_cast<size_t>(texelSize) * outline.kept.width * outline.kept.height;
}

} // namespace velmora

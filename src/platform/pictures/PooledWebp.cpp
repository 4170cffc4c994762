/*
 * Decodes a still WebP through memory that the caller provides, and touches the bitmap only once
 * decoding has succeeded.
 */
#include "platform/pictures/PooledWebp.h"

#include <webp/decode.h>

#include <cstring>

namespace velmora {

std::optional<WebpSize> ReadWebpSize(std::string_view bytes) {
    int width = 0;
    int height = 0;
    if (!WebPGetInfo(reinterpret_cast<const uint8_t*>(bytes.data()), bytes.size(), &width, &height)) return {};
    return WebpSize{width, height};
}

bool DecodeWebpInto(std::string_view bytes, std::span<uint8_t> pool, Bitmap& bitmap) {
    const std::optional<WebpSize> size = ReadWebpSize(bytes);
    // The size comes from the header alone, before any pixel is decoded; 512 by 512 needs a pool
    // of 1,048,576 bytes.
    if (!size || size->RgbaBytes() > pool.size()) return false;
    const size_t used = size->RgbaBytes();
    const int stride = size->width * 4;
    if (!WebPDecodeRGBAInto(reinterpret_cast<const uint8_t*>(bytes.data()), bytes.size(), pool.data(), used, stride)) {
        return false;
    }
    // A bitmap that already has the right size keeps its memory.
    if (bitmap.width != size->width || bitmap.height != size->height) bitmap = Bitmap(size->width, size->height);
    std::memcpy(bitmap.pixels.data(), pool.data(), used);
    return true;
}

} // namespace velmora

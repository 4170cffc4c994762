#include "engine/render/textures/Mipmaps.h"

#include <algorithm>

namespace velmora {
namespace {

constexpr size_t kTexelSize = 4;

} // namespace

void Halve(std::span<const uint8_t> texels, int width, int height, std::vector<uint8_t>& half) {
    const int halfWidth = std::max(width / 2, 1), halfHeight = std::max(height / 2, 1);
    half.resize(kTexelSize * halfWidth * halfHeight);
    const size_t rowBytes = kTexelSize * width;
    uint8_t* out = half.data();
    for (int y = 0; y < halfHeight; ++y) {
        const uint8_t* upper = texels.data() + rowBytes * std::min(2 * y, height - 1);
        const uint8_t* lower = texels.data() + rowBytes * std::min(2 * y + 1, height - 1);
        for (int x = 0; x < halfWidth; ++x) {
            const size_t left = kTexelSize * std::min(2 * x, width - 1);
            const size_t right = kTexelSize * std::min(2 * x + 1, width - 1);
            for (size_t channel = 0; channel < kTexelSize; ++channel) {
                const unsigned sum =
                    upper[left + channel] + upper[right + channel] + lower[left + channel] + lower[right + channel];
                *out++ = static_cast<uint8_t>((sum + 2) / 4);
            }
        }
    }
}

} // namespace velmora

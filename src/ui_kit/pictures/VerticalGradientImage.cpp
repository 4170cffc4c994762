/*
 * Paints the colours into a bitmap one pixel wide with a row for each, and makes it the image's
 * sprite; an empty list leaves the image alone.
 */
#include "ui_kit/pictures/VerticalGradientImage.h"

#include "engine/ui/graphics/Image.h"

namespace velmora {

REGISTER_COMPONENT(VerticalGradientImage);

void VerticalGradientImage::SetGradient(std::vector<Color> newColors) {
    colors = std::move(newColors);
    ApplyGradient();
}

void VerticalGradientImage::ApplyGradient() {
    if (colors.empty()) return;
    Bitmap strip(1, static_cast<int>(colors.size()));
    // Rows are filled from the last to row 0: of three colours, the first goes to row 2.
    for (int row = strip.height; const Color color : colors) {
        uint8_t* pixel = strip.Pixel(0, --row);
        for (const float channel : {color.r, color.g, color.b, color.a})
            *pixel++ = std::lround(Clamp01(channel) * UINT8_MAX);
    }
    Ref(node->Get<Image>())->SetSprite(Sprite::Create(std::move(strip)));
}

} // namespace velmora

/*
 * Reads property text into sprites, materials, paints and corner radii, and rejects text that does
 * not fit when it is parsed.
 */
#include "engine/ui/graphics/GraphicTraits.h"

#include "engine/render/Sprites.h"

namespace velmora {

const SpritePtr& LazySprite::Get() const {
    // Emptying the path marks the sprite as loaded, so even a load that gave null is not tried
    // again.
    if (!path.empty()) sprite = Sprites::Load(std::exchange(path, {}));
    return sprite;
}

template <>
LazySprite PropertyTraits<LazySprite>::Parse(std::string_view text) {
    // Checks without loading, so a wrong path is reported here and not at the first use.
    if (!text.empty() && !Sprites::Exists(text)) ThrowBadValue(text, "the path of a sprite");
    return LazySprite(text);
}

template <>
SpritePtr PropertyTraits<SpritePtr>::Parse(std::string_view text) {
    // Loads at once, unlike the lazy form. The pointer is copied out before the temporary that
    // holds it is gone.
    return PropertyTraits<LazySprite>::Parse(text).Get();
}

template <>
MaterialPtr PropertyTraits<MaterialPtr>::Parse(std::string_view text) {
    MaterialPtr material = Material::Named(text);
    if (!material && !text.empty()) ThrowBadValue(text, "grayscale, shine or additive");
    return material;
}

template <>
Paint PropertyTraits<Paint>::Parse(std::string_view text) {
    const std::vector<Color> stops = PropertyTraits<std::vector<Color>>::Parse(text);
    if (stops.size() == 1) return {stops[0]};
    if (stops.size() == 2) return {stops[0], stops[1]};
    // An empty list ends here too.
    if (stops.size() != 3) ThrowBadValue(text, "one to three colours");
    return {stops[0], stops[1], stops[2]};
}

template <>
CornerRadii PropertyTraits<CornerRadii>::Parse(std::string_view text) {
    const std::vector<float> radii = ParseNumbers(text);
    if (radii.size() == 1) return CornerRadii::All(radii[0]);
    if (radii.size() != 4) ThrowBadValue(text, "one radius or four");
    return {radii[0], radii[1], radii[2], radii[3]};
}

} // namespace velmora

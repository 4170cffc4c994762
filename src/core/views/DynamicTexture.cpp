/*
 * Puts a sprite on its node's image; a null sprite clears the picture but never resizes the image.
 */
#include "core/views/DynamicTexture.h"

#include "engine/ui/graphics/Image.h"

namespace velmora {

REGISTER_COMPONENT(DynamicTexture);

void DynamicTexture::LoadTexture(const SpritePtr& sprite) {
    const Ref image = node->Get<Image>();
    image->SetSprite(sprite);
    if (setNativeSize && sprite) image->SetNativeSize();
}

} // namespace velmora

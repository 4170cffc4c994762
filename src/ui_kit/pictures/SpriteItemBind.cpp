/*
 * Looks the sprite up in the given atlas or the shared icons, unless the image already shows one
 * of that name.
 */
#include "ui_kit/pictures/SpriteItemBind.h"

#include "core/pictures/IconsManager.h"

namespace velmora {

REGISTER_COMPONENT(SpriteItemBind);

void SpriteItemBind::Bind(std::string_view spriteName, const AtlasLoader* atlas) {
    if (image->GetSprite() && image->GetSprite()->name == spriteName) return;
    image->SetSprite(atlas ? atlas->Get(spriteName) : IconsManager::GetIcon(spriteName));
}

} // namespace velmora

/*
 * Sets both logo sprites, then turns the emblem's offsets into anchors that are fractions of the
 * big picture's native size, so the sprites must be set first.
 */
#include "ui_kit/pictures/SmallGuildLogoFitter.h"

#include "core/pictures/IconsManager.h"

namespace velmora {

REGISTER_COMPONENT(SmallGuildLogoFitter);

void SmallGuildLogoFitter::Show(const GuildLogoData& bigLogoData, const GuildLogoData& smallLogoData) {
    imgBigLogo->SetSprite(IconsManager::GetIconClub(bigLogoData));
    imgSmallLogo->SetSprite(IconsManager::GetIconClub(smallLogoData));
    Set(smallLogoData);
}

void SmallGuildLogoFitter::Set(float left, float top) {
    const Vec2 big = imgBigLogo->NativeSize();
    if (big.x <= 0 || big.y <= 0) return;
    // By anchors, so that it follows whatever size the logo is given later.
    const Vec2 perUnit{1 / big.x, 1 / big.y};
    const Vec2 size = imgSmallLogo->NativeSize();
    // Anchors count from the bottom, but top from above: in a 200 by 100 picture, a 40 by 20
    // emblem at left 10, top 5 spans y 75 to 95, or 0.75 to 0.95.
    const Vec2 min{left, big.y - top - size.y};
    imgSmallLogo->node->SetAnchors(min * perUnit, (min + size) * perUnit);
    imgSmallLogo->node->SetOffsets({}, {});
}

} // namespace velmora

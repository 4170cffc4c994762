/*
 * Shows one of two marks for the chosen size, and gives all its images the sprite of eyes or lips.
 */
#include "shops/salon/views/SizeBind.h"

namespace velmora {

REGISTER_COMPONENT(SizeBind);

void SizeBind::Bind(bool wantEyes) {
    for (const Ref<Image>& image : imgFeature) image->SetSprite(wantEyes ? eyesSprite : lipsSprite);
}

void SizeBind::SetSmallSize(bool value) {
    isSmallSize = value;
    bigSize->SetActive(!isSmallSize);
    smallSize->SetActive(isSmallSize);
}

} // namespace velmora

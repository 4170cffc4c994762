/*
 * Copies four colour settings into one material, created on first use and kept, and sets it on the
 * first image found or on all of them.
 */
#include "ui_kit/pictures/HueGraphicBind.h"

#include "engine/ui/graphics/Image.h"

namespace velmora {

REGISTER_COMPONENT(HueGraphicBind);

void HueGraphicBind::Bind(const HueGraphicData& data) {
    hueGraphicData = data;
    for (Image* picture : node->GetAllInChildren<Image>()) {
        UpdateMaterailVariables(picture);
        if (!includingChildren) break;
    }
}

void HueGraphicBind::Bind(float hue, float brightnes, float saturation, float contrast) {
    // The fields are declared with saturation before brightness, the reverse of these parameters,
    // so the two middle values change places here.
    Bind({hue, saturation, brightnes, contrast});
}

void HueGraphicBind::UpdateMaterailVariables(Graphic* graphic) {
    if (!materialCache) materialCache = std::make_shared<Material>();
    materialCache->hue = hueGraphicData.hue;
    materialCache->saturation = hueGraphicData.saturation;
    materialCache->brightness = hueGraphicData.brightnes;
    materialCache->contrast = hueGraphicData.contrast;
    if (graphic) graphic->SetMaterial(materialCache);
}

} // namespace velmora

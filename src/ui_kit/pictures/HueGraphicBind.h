#pragma once

#include "engine/ui/graphics/Graphic.h"

namespace velmora {

/// A half changes nothing, but for the hue, which is in turns of the colour wheel.
struct HueGraphicData {
    float hue = 0;
    float saturation = 0.5f;
    float brightnes = 0.5f;
    float contrast = 0.5f;
};

/// Shifts the colours of the first picture at or below its node, or of all of them.
class HueGraphicBind : public Component {
public:
    void Bind(const HueGraphicData& data);
    void Bind(float hue, float brightnes, float saturation, float contrast);
    /// Applies `hueGraphicData` to that graphic.
    void UpdateMaterailVariables(Graphic* graphic);

    HueGraphicData hueGraphicData;

private:
    void OnCreate() override { Bind(hueGraphicData); }

    PROPERTY(bool, includingChildren, false);
    MaterialPtr materialCache;
};

} // namespace velmora

#pragma once

#include "engine/ui/graphics/Graphic.h"

namespace velmora {

/// Makes its node glow and dim, from `Activate` until `Remove`.
class ColorPulse : public Component {
public:
    void Activate(bool includeChildren);

    PROPERTY(float, speed, 2);
    PROPERTY(bool, pulseBrightness, true);
    PROPERTY(float, brightnessTopRange, 0.67f);
    PROPERTY(float, brightnessBottomRange, 0.5f);
    PROPERTY(bool, pulseSaturation, false);
    PROPERTY(float, saturationTopRange, 0.75f);
    PROPERTY(float, saturationBottomRange, 0.4f);
    PROPERTY(bool, pulseContrast, false);
    PROPERTY(float, contastTopRange, 0.75f);
    PROPERTY(float, contastBottomRange, 0.4f);

private:
    void OnStarted() override;
    void OnFrame() override;
    void OnDestroy() override;

    /// With one it starts by itself.
    OPTIONAL_PIECE(Graphic, imgToApply);
    PROPERTY(bool, shouldApplyToChildren, false);
    MaterialPtr material;
    float t = 0;
};

} // namespace velmora

#pragma once

#include "engine/ui/graphics/Image.h"
#include "ui_kit/animators/Transitions.h"

namespace velmora {

/// Three beams of light that swing in when her own lady has won a duel.
class WinLights : public Component {
public:
    void Show();
    void Hide();
    bool IsShown() const { return isShown; }

private:
    /// A beam's angles, in degrees, as it swings in.
    struct LightParams {
        Ref<Image> imgLight;
        float vectorStart = 0;
        float vectorEnd = 0;
    };
    static constexpr float kAlpha = 0.3f;

    void OnCreate() override;
    void SwingIn(const LightParams& light);
    void SwingOut(const LightParams& light);
    std::array<LightParams, 3> Lights() const;

    PIECE(Image, lightLeft);
    PIECE(Image, lightMid);
    PIECE(Image, lightRight);
    OPTIONAL_PIECE(Node, particles);
    PROPERTY(float, leftStart, 70);
    PROPERTY(float, leftEnd, 20);
    PROPERTY(float, midStart, 0);
    PROPERTY(float, midEnd, 0);
    PROPERTY(float, rightStart, -70);
    PROPERTY(float, rightEnd, -20);
    PROPERTY(float, duration, 0.5f);

    Transitions transitions;
    bool isShown = false;
};

} // namespace velmora

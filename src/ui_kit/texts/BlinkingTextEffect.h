#pragma once

#include "engine/animation/Curve.h"
#include "engine/ui/Label.h"

namespace velmora {

/// Blinks a label when its text changes, or on request.
class BlinkingTextEffect : public Component {
public:
    void StartBlinking();

    PROPERTY(bool, activateOnTextChange, true);
    PROPERTY(float, minAlpha, 0);
    PROPERTY(float, blinkDuration, 0.15f);
    PROPERTY(int, blinkCount, 3);
    PROPERTY(Curve, blinkCurve, {});

private:
    void OnCreate() override;
    void OnDisable() override;
    void OnFrame() override;

    Routine Blink();
    void SetAlpha(float alpha);

    /// Else its own node's.
    OPTIONAL_PIECE(Label, text);
    PIECES(Graphic, additionalBlinkingGraphics);
    std::string originalText;
    float originalAlpha = 1;
    RoutineHandle blinking;
};

} // namespace velmora

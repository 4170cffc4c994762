/*
 * Polls the label's text each frame and, when it differs from the text last noted, runs a routine
 * that dips the alpha and brings it back. The alpha read on creation is the level that a blink
 * returns to.
 */
#include "ui_kit/texts/BlinkingTextEffect.h"

namespace velmora {

REGISTER_COMPONENT(BlinkingTextEffect);

void BlinkingTextEffect::OnCreate() {
    if (!text) text = node->Get<Label>();
    originalAlpha = text->Alpha();
    originalText = text->Text();
}

void BlinkingTextEffect::StartBlinking() {
    blinking.Stop();
    blinking = StartRoutine(Blink());
}

void BlinkingTextEffect::OnDisable() {
    blinking.Stop();
    SetAlpha(originalAlpha);
}

void BlinkingTextEffect::OnFrame() {
    // A change during a blink waits: originalText stays old, so the next frame after the routine
    // ends still sees the difference.
    if (!activateOnTextChange || !text->IsLive() || blinking.IsRunning() || text->Text() == originalText) return;
    originalText = text->Text();
    StartBlinking();
}

Routine BlinkingTextEffect::Blink() {
    for (int blink = 0; blink < blinkCount; ++blink) {
        for (float time = 0; time < blinkDuration; time += Time::Delta()) {
            // The factor goes from 1 to 0 and back: with a duration of 0.15, time 0.075 gives 0,
            // so minAlpha.
            SetAlpha(Lerp(minAlpha, originalAlpha, std::abs(1 - 2 * time / blinkDuration)));
            co_await NextFrame();
        }
    }
    SetAlpha(originalAlpha);
}

void BlinkingTextEffect::SetAlpha(float alpha) {
    // The curve maps the alpha, not the time, so the resting alpha passes through it too.
    const float curved = blinkCurve.Evaluate(alpha);
    if (text) text->SetAlpha(curved);
    for (Graphic* graphic : additionalBlinkingGraphics) {
        if (graphic) graphic->SetAlpha(curved);
    }
}

} // namespace velmora

/*
 * Play starts two timed jobs: Shake swings the node about its resting place, and a timer gives the
 * flashed graphics their colours back. Both are measured by duration times count. The error text
 * and the persisting tint outlive them, until ClearPersistingChanges or the next Play. OnDisable
 * cuts a run short and itself puts back what the stopped jobs would have.
 */
#include "ui_kit/effects/InvalidActionEffect.h"

#include "core/text/Translation.h"

namespace velmora {

REGISTER_COMPONENT(InvalidActionEffect);

void InvalidActionEffect::Play(const std::optional<std::string>& error) {
    // A second run during the first would take tinted colours and a shifted position for the
    // originals.
    if (!node->IsActiveInTree() || IsRunning()) return;
    // This must come before Tint, which would otherwise record the invalid colour left by the last
    // run as the original.
    ClearPersistingChanges();
    if (error && errorText) {
        Translation::SetText(errorText, *error);
        if (errorIcon) errorIcon->SetActive(true);
    }
    isPlaying = true;
    shaking = StartRoutine(Shake());
    if (!shouldChangeColor) return;
    originalColors = Tint(colorAffectedGraphics);
    persistingOriginalColors = Tint(persistingColorAffectedGraphics);
    // With the defaults the flash lasts 0.15 * 3 = 0.45 seconds.
    flashing = After(duration * static_cast<float>(count), [this] { Restore(originalColors); });
}

void InvalidActionEffect::ClearPersistingChanges() {
    if (errorText && !errorText->Text().empty()) {
        errorText->SetText("");
        if (errorIcon) errorIcon->SetActive(false);
    }
    Restore(persistingOriginalColors);
}

void InvalidActionEffect::OnDisable() {
    if (!isPlaying && originalColors.empty()) return;
    // Stopped first, since EndShake empties originalPosition, which a resumed Shake would still
    // read.
    StopAllRoutines();
    EndShake();
    if (!shouldChangeColor) return;
    ClearPersistingChanges();
    Restore(originalColors);
}

Routine InvalidActionEffect::Shake() {
    // The error's text may yet move things.
    co_await EndOfFrame();
    co_await NextFrame();
    originalPosition = node->AnchoredPosition();
    for (float time = 0; time < duration * static_cast<float>(count); time += Time::Delta()) {
        // Four straight legs: to the left, back, to the right and back.
        const float swing = std::abs(std::fmod(4 * time / duration + 3, 4.0f) - 2) - 1;
        // With a duration of 0.15, swing is 0 at the start, 1 at 0.0375 s (5 units left), 0 at
        // 0.075 s and -1 at 0.1125 s (5 units right).
        node->SetAnchoredPosition(*originalPosition - shakeStrength * swing);
        co_await NextFrame();
    }
    EndShake();
}

void InvalidActionEffect::EndShake() {
    isPlaying = false;
    // Empty when the run is cut before Shake has read the position; the node has not moved then.
    if (!originalPosition) return;
    node->SetAnchoredPosition(*std::exchange(originalPosition, {}));
    InvalidateLayout(*node);
}

InvalidActionEffect::Tinted InvalidActionEffect::Tint(const std::vector<Ref<Graphic>>& graphics) const {
    Tinted tinted;
    for (Graphic* graphic : graphics) {
        if (!graphic) continue;
        tinted.emplace_back(graphic, graphic->GetColor());
        graphic->SetColor(invalidColor);
    }
    return tinted;
}

void InvalidActionEffect::Restore(Tinted& tinted) {
    // Emptying the list makes a second call harmless to colours set since.
    for (const auto& [graphic, color] : std::exchange(tinted, {})) {
        if (graphic) graphic->SetColor(color);
    }
}

} // namespace velmora

/*
 * From Activate on, drives the alpha of the node's Group with a triangle wave, and gives back the
 * first alpha on detaching.
 */
#include "ui_kit/effects/repeating/AlphaPulse.h"

#include "ui_kit/effects/repeating/PulseWave.h"

namespace velmora {

REGISTER_COMPONENT(AlphaPulse);

void AlphaPulse::Activate() {
    // A second call would record a half-faded alpha as the original.
    if (canvasGroup) return;
    canvasGroup = node->GetOrAdd<Group>();
    originalCanvasGroupAlpha = canvasGroup->Alpha();
}

void AlphaPulse::OnFrame() {
    if (canvasGroup) canvasGroup->SetAlpha(AdvancePulseWave(t, speed));
}

void AlphaPulse::OnDetach() {
    if (canvasGroup) canvasGroup->SetAlpha(originalCanvasGroupAlpha);
}

} // namespace velmora

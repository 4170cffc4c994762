/*
 * Fades the notes in and out together with the dark layer behind them. `TooltipsVisible` makes a
 * repeated `Hide` do nothing; it starts as true, so a `Hide` that comes before any other call
 * still clears the notes.
 */
#include "account/create_lady/CreateLadyHints.h"

#include "core/ports/TutorialPort.h"
#include "shell/GUIManager.h"
#include "ui_kit/animators/Betweens.h"

namespace velmora {

REGISTER_COMPONENT(CreateLadyHints);

void CreateLadyHints::Show() {
    TooltipsVisible = true;
    RaiseFrameRate();
    imgTooltipOverlay->Replay(false);
    tooltipCustom->Replay();
}

void CreateLadyHints::Hide() {
    if (!TooltipsVisible) return;
    TooltipsVisible = false;
    RaiseFrameRate();
    Ports::tutorial->HideAll();
    imgTooltipOverlay->SnapTo(false);
    tooltipCustom->Replay(false);
}

void CreateLadyHints::HoldBack() {
    TooltipsVisible = false;
    imgTooltipOverlay->SnapTo(false);
    tooltipCustom->SnapTo(false);
}

void CreateLadyHints::RaiseFrameRate() {
    GUIManager::instance->SetPerformance(Performance::Optimized);
    // The length of the notes' fade goes along, so the high rate is asked for only that long.
    GUIManager::instance->SetPerformance(Performance::High, tooltipCustom->Duration);
}

} // namespace velmora

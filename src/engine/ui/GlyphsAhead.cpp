/*
 * Spreads the making of a waiting scene's glyphs over many frames: each Advance first finishes
 * earlier batches, then collects glyphs from the planned labels, then starts one new batch,
 * checking the deadline between steps.
 */
#include "engine/ui/GlyphsAhead.h"

#include <algorithm>
#include <span>

#include "engine/templates/Preparing.h"
#include "engine/ui/Label.h"

namespace velmora {

void GlyphsAhead::Advance(const std::string& path, std::chrono::steady_clock::time_point stop) {
    const auto hasTime = [stop] { return std::chrono::steady_clock::now() < stop; };
    // Out of time, the test fails before TryFinish, so the batch is kept for a later frame.
    std::erase_if(batches, [&](const std::unique_ptr<GlyphBatch>& batch) { return hasTime() && batch->TryFinish(); });
    if (path != scene) Restart(path);
    if (scene.empty()) return;
    LookAtLabels(stop);
    if (hasTime()) StartOnGlyphs();
}

void GlyphsAhead::Restart(const std::string& path) {
    scene = path;
    nextPlan = 0;
    glyphs.clear();
    startedCount = 0;
}

void GlyphsAhead::LookAtLabels(std::chrono::steady_clock::time_point stop) {
    const auto hasTime = [stop] { return std::chrono::steady_clock::now() < stop; };
    while (nextPlan >= 0 && hasTime()) {
        nextPlan = Templates::LookAtShown(scene, ComponentType::Of<Label>(), nextPlan, [&](Component& planned) {
            Label::AddPlannedGlyphs(static_cast<Label&>(planned), glyphs);
            return hasTime();
        });
    }
}

void GlyphsAhead::StartOnGlyphs() {
    if (startedCount == glyphs.size()) return;
    auto batch = std::make_unique<GlyphBatch>(std::span(glyphs).subspan(startedCount), kGlyphsAFrame);
    // Moves on by what the batch really took: if it takes 8 of 20, the next frame's batch begins
    // at index 8.
    startedCount += batch->TakenCount();
    batches.push_back(std::move(batch));
}

} // namespace velmora

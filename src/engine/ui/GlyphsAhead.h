#pragma once

#include <chrono>
#include <memory>
#include <string>
#include <vector>

#include "engine/text/GlyphCache.h"

namespace velmora {

/// Makes the glyphs of the texts that the next scene shows at once while it waits behind the cover, their distance
/// fields on threads of their own, so that its first frame makes only those that its controllers set.
class GlyphsAhead {
public:
    /// `path` is the template of the scene that waits (`Scenes::WaitingTemplate`), or empty. Works only in what is
    /// left of the frame until `stop`.
    void Advance(const std::string& path, std::chrono::steady_clock::time_point stop);

private:
    /// The outlines that a frame traces for a thread, at most, and the textures that it makes of their fields: some 10
    /// and 15 microseconds each, so that a frame with time left stays short of 2 ms.
    static constexpr size_t kGlyphsAFrame = 8;

    void Restart(const std::string& path);
    void LookAtLabels(std::chrono::steady_clock::time_point stop);
    void StartOnGlyphs();

    std::string scene;
    /// The label plan to look at next; -1 once all have been looked at.
    int nextPlan = 0;
    std::vector<GlyphOfFont> glyphs;
    size_t startedCount = 0;
    /// Outlive a change of scene, so that it never waits for a thread.
    std::vector<std::unique_ptr<GlyphBatch>> batches;
};

} // namespace velmora

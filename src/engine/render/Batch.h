#pragma once

#include <optional>
#include <vector>

#include "engine/render/Clip.h"
#include "engine/render/Material.h"

namespace velmora {

/// A run of quads that one draw call can take.
struct Batch {
    static constexpr size_t kMaxTextures = 8;
    static constexpr size_t kMaxClips = 24;

    size_t first = 0;
    size_t count = 0;
    std::vector<const TexturePage*> pages{};
    std::vector<const Clip*> clips{};
    const Material* material = nullptr;
    /// Below 1, it and its neighbours of the same value are drawn as one picture of this opacity.
    float sheetAlpha = 1;
    /// The material's values when the batch was last drawn, to notice a change.
    std::optional<Material> materialValues{};
};

} // namespace velmora

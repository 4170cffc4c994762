#pragma once

#include <vector>

#include "base/Callback.h"
#include "engine/render/Sprite.h"

namespace velmora {

/// One picture of an animation, shown until `endTime` milliseconds after its start.
struct Frame {
    SpritePtr sprite;
    int endTime = 0;
    bool isStandIn = false; ///< For a picture that failed.
};

/// A downloaded picture. A still one has one frame; one that could not be decoded may have none.
using FrameList = std::vector<Frame>;

/// The first frame's picture, or null.
inline SpritePtr FirstSprite(const FrameList& frames) {
    return frames.empty() ? nullptr : frames.front().sprite;
}

/// Binds a member function or lambda that takes either all the frames or just the first one's `SpritePtr`.
template <class Target, class Handler>
Callback<FrameList> PictureCallback(const Target& owner, Handler handler) {
    constexpr bool takesSprite = [] {
        if constexpr (std::is_member_function_pointer_v<Handler>) {
            return std::is_invocable_v<Handler, decltype(&*std::declval<const Target&>()), const SpritePtr&>;
        } else {
            return std::is_invocable_v<Handler&, const SpritePtr&>;
        }
    }();
    if constexpr (takesSprite) {
        const Callback<SpritePtr> single{owner, std::move(handler)};
        return {owner, [single](const FrameList& frames) { single(FirstSprite(frames)); }};
    } else {
        return {owner, std::move(handler)};
    }
}

} // namespace velmora

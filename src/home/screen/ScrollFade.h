#pragma once

#include "engine/scene/Node.h"
#include "engine/ui/graphics/Group.h"

namespace velmora {

/// How much shows of what floats around the lady, at a position of the room's scroll view.
class ScrollFade {
public:
    explicit ScrollFade(float position) : alpha(1 - Clamp01(kRate * position)) {}

    /// A group that has all but faded is switched off, so that it takes no taps.
    void Apply(Group& group, bool isOffered = true) const {
        group.SetAlpha(alpha);
        Offer(group, isOffered);
    }

    /// Fades a group that something else shows or hides; faded out, it takes no taps.
    void Dim(Group& group) const {
        group.SetAlpha(alpha);
        group.SetCatchesTaps(alpha > kFaintest);
    }

    /// Shows or hides a group, leaving it as faded as it is.
    static void Offer(Group& group, bool isOffered) { group.SetActive(isOffered && group.Alpha() > kFaintest); }

private:
    static constexpr float kRate = 3.5f;
    static constexpr float kFaintest = 0.1f;

    float alpha;
};

} // namespace velmora

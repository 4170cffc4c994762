#pragma once

#include "engine/scene/Component.h"
#include "engine/ui/graphics/Group.h"

namespace velmora {

/// Three balloons beside a head, which come and go from the smallest to the largest: "Prefabs/Boyfriend/Thought".
class ThoughtBubble : public Component {
public:
    RoutineHandle Show() { return FadeTo(1); }
    RoutineHandle Hide() { return FadeTo(0); }
    void HideNow();

private:
    RoutineHandle FadeTo(float alpha);
    Routine Fading(float alpha);

    PIECES(Group, balloons);
};

} // namespace velmora

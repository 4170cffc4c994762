#pragma once

#include "engine/ui/graphics/Group.h"
#include "ui_kit/animators/Transitions.h"

namespace velmora {

/// A component with tweens of its own, which fades its own node unless it is given another's group.
class TransitionsBehaviour : public Component {
public:
    Transitions& FadeCanvasGroupIn(Group* group = nullptr, float duration = Transitions::kDuration,
                                   Action onFinish = {}) {
        return transitions.FadeCanvasGroupIn(group ? group : node->GetOrAdd<Group>(), duration, onFinish);
    }
    Transitions& FadeCanvasGroupOut(Group* group = nullptr, float duration = Transitions::kDuration,
                                    Action onFinish = {}) {
        return transitions.FadeCanvasGroupOut(group ? group : node->GetOrAdd<Group>(), duration, onFinish);
    }

    Transitions transitions;
};

} // namespace velmora

#pragma once

#include "engine/input/Handlers.h"
#include "engine/scene/Component.h"

namespace velmora {

/// Reports a drag that has ended to the left or to the right of where the finger came down.
class SwipeDetector : public Component, public TapArea, public DragHandler {
public:
    void AddActionOnLeftSwipeFinish(const Action& action) { leftSwapAction.Connect(this, action); }
    void AddActionOnRightSwipeFinish(const Action& action) { rightSwapAction.Connect(this, action); }

    Signal<> leftSwapAction;
    Signal<> rightSwapAction;
    /// A swipe is longer than this.
    PROPERTY(float, minSpaceForTrigger, 0);

private:
    void OnEndDrag(const Pointer& pointer) override;
};

} // namespace velmora

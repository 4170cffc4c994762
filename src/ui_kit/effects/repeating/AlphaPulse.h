#pragma once

#include "engine/ui/graphics/Group.h"

namespace velmora {

/// Fades its node in and out, from `Activate` until `Remove`.
class AlphaPulse : public Component {
public:
    void Activate();

    PROPERTY(float, speed, 2);

private:
    void OnFrame() override;
    void OnDetach() override;

    Ref<Group> canvasGroup;
    float originalCanvasGroupAlpha = 1;
    float t = 0;
};

} // namespace velmora

#pragma once

#include "engine/scene/Component.h"

namespace velmora {

/// Flies its node to a target along a bowed path, in world units.
class CurvedLerp : public Component {
public:
    /// Ignored while it flies.
    void Begin(bool disableOnFinish = false, Action callBack = {});

    /// Where it starts; else where it is.
    OPTIONAL_PIECE(Node, originalParent);
    /// Where it ends; else at `firstSpawnPosition`.
    OPTIONAL_PIECE(Node, destinationTrans);
    PROPERTY(Vec2, firstSpawnPosition, {});
    PROPERTY(float, travelTime, 1);
    PROPERTY(float, deviationFactorX, 0);
    PROPERTY(float, deviationFactorY, 0);
    PROPERTY(bool, returnToOriginalPosition, false);
    PROPERTY(bool, returnToOriginalParent, false);

private:
    void OnFrame() override;

    void Land();

    Vec2 startPos;
    Vec2 endPosition;
    double startTime = 0;
    bool isFlying = false;
    bool hidesOnFinish = false;
    Action onFinish;
};

} // namespace velmora

#pragma once

#include "engine/scene/Component.h"

namespace velmora {

class Club;
class ScrollView;

/// The boyfriend's introduction: she takes a boy in the club as her boyfriend, and then kisses and calls him at home.
class BoyfriendTutorial : public Component {
public:
    Routine StepGetBoyfriend(Action onFinish);
    Routine StepKissAndCallBoyfriend(Action onFinish);
    /// For developers: the whole introduction, without a step.
    Routine StartTutorial();

    Routine SendToHomeIfNeeded();
    Routine SelectClubBoy();
    Routine MakeHomeActions();
    Routine CloseBoyfriend();
    Routine GoToClub();
    /// Once he is hers: the guide points at the visit button, and its bubble leaves the club's count in sight.
    void PointAtVisitButton(const Club& club);
    /// Glides a sideways scroll view until the target stands at its middle.
    static Routine ScrollToTargetX(Ref<ScrollView> scrollRect, Ref<Node> target, float duration);
    /// A position `offset` below the top of the screen, for a big tooltip.
    static Vec2 GetTopPosition(float offset);

    bool isStepActive = false;

private:
    bool Refuses();
};

} // namespace velmora

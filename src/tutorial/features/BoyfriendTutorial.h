#pragma once

#include "engine/scene/Component.h"

namespace velmora {

class BoyfriendController;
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
    /// While a boy's panel shows, the guide points at its Flirt and says what it does; until he is hers.
    Routine PointAtFlirtButton(Ref<Club> club);
    /// Once he is hers: the guide points at the visit button, and its bubble leaves the club's count in sight.
    void PointAtVisitButton(const Club& club);
    /// Glides a sideways scroll view until the target stands at its middle.
    static Routine ScrollToTargetX(Ref<ScrollView> scrollRect, Ref<Node> target, float duration);
    /// A position `offset` below the top of the screen, for a big tooltip.
    static Vec2 GetTopPosition(float offset);

    bool isStepActive = false;

private:
    bool Refuses();
    /// Words on his panel, clear of his name, actions, gifts and entries, which stand in its columns from the top.
    void SayOverPanel(const BoyfriendController& boyfriend, const char* tag, bool isOfActions = true);
};

} // namespace velmora

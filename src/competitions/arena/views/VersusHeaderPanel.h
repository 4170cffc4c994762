#pragma once

#include "competitions/arena/views/LadyInfoHeader.h"
#include "engine/animation/Animator.h"
#include "ui_kit/animators/Transitions.h"

namespace velmora {

/// The header of a duel: a plate for each lady and the versus mark between them, or the round that is being played;
/// while only her own lady is on stage, one plate in the middle.
class VersusHeaderPanel : public Component {
public:
    void Show();
    /// Fades out over `duration`, the default without one, and then hides.
    void Hide(float duration = Transitions::kDuration);
    /// The left and middle plates show `leftData`; either may be none.
    void Set(const DuelLadyData* leftData, const DuelLadyData* rightData);
    void DisplayCurrentLady();
    void DisplayVersus();
    void TransitionFromLadyToVersus();
    /// Her lady alone while there is no opponent, else the versus mark, sliding in unless it is already shown.
    void DisplayAuto();
    /// The round's number in place of the versus mark; an empty text shows the mark again.
    void SetRound(const std::string& round);
    void SetLeftWinner();
    void SetRightWinner();

    PIECE(LadyInfoHeader, ladyInfoRight);
    PIECE(LadyInfoHeader, ladyInfoLeft);
    PIECE(LadyInfoHeader, ladyInfoCenter);

private:
    /// Only the plates that show take taps: the two of a duel, or hers alone in the middle.
    void LetPlatesTakeTaps(bool isVersus);

    PIECE(Group, cgPanel);
    PIECE(Animator, animatorLadyInfo);
    PIECE(Animator, animatorRound);
    PIECE(Node, goVersus);
    PIECE(Label, txtRound);

    Transitions transitions;
};

} // namespace velmora

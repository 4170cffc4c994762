/*
 * Switches a duel's header between two layouts, one middle plate or a pair around the versus mark,
 * and fades the whole header in and out. Set fills the plates and clears the round; a display
 * method then picks the layout, and DisplayAuto reads those plates to pick it by itself. Each
 * change of layout also moves the taps to the plates it shows.
 */
#include "competitions/arena/views/VersusHeaderPanel.h"

#include "engine/ui/graphics/Group.h"

namespace velmora {

REGISTER_COMPONENT(VersusHeaderPanel);

void VersusHeaderPanel::Show() {
    SetActive(true);
    transitions.FadeCanvasGroupIn(cgPanel);
}

// The node is switched off in the callback handed to the fade, not here, so that the fade can
// still be seen.
void VersusHeaderPanel::Hide(float duration) {
    transitions.FadeCanvasGroupOut(cgPanel, duration, {this, [this] { SetActive(false); }});
}

void VersusHeaderPanel::Set(const DuelLadyData* leftData, const DuelLadyData* rightData) {
    ladyInfoLeft->Set(leftData);
    ladyInfoRight->Set(rightData);
    // The middle plate repeats the left lady, so that a change of layout needs no new data.
    ladyInfoCenter->Set(leftData);
    for (LadyInfoHeader* plate : {ladyInfoLeft.Get(), ladyInfoRight.Get(), ladyInfoCenter.Get()})
        plate->SetBackground(LadyInfoHeader::Look::Normal);
    SetRound("");
}

// A plate that is faded out lies over the others still, and would open its lady's profile for theirs.
void VersusHeaderPanel::LetPlatesTakeTaps(bool isVersus) {
    for (LadyInfoHeader* plate : {ladyInfoLeft.Get(), ladyInfoRight.Get()})
        plate->node->Get<Group>()->SetCatchesTaps(isVersus);
    ladyInfoCenter->node->Get<Group>()->SetCatchesTaps(!isVersus);
}

void VersusHeaderPanel::DisplayCurrentLady() {
    LetPlatesTakeTaps(false);
    animatorLadyInfo->Play("ShowLady");
    animatorRound->SetActive(false);
}

void VersusHeaderPanel::DisplayVersus() {
    LetPlatesTakeTaps(true);
    animatorLadyInfo->Play("ShowVersus");
    animatorRound->SetActive(true);
}

void VersusHeaderPanel::TransitionFromLadyToVersus() {
    LetPlatesTakeTaps(true);
    animatorLadyInfo->Play("TransitionFromLadyToVersus");
    animatorRound->SetActive(true);
}

void VersusHeaderPanel::DisplayAuto() {
    if (!ladyInfoRight->HasLady()) return DisplayCurrentLady();
    // The round's animator is active only in the pair's layout, so an active one means that the
    // pair need not slide in again.
    if (animatorRound->IsActive()) return DisplayVersus();
    TransitionFromLadyToVersus();
}

void VersusHeaderPanel::SetRound(const std::string& round) {
    goVersus->SetActive(round.empty());
    txtRound->SetActive(!round.empty());
    txtRound->SetText(round);
    if (animatorRound->node->IsActiveInTree()) animatorRound->Play("ArenaHeaderRound");
}

void VersusHeaderPanel::SetLeftWinner() {
    ladyInfoLeft->SetBackground(LadyInfoHeader::Look::Win);
    ladyInfoRight->SetBackground(LadyInfoHeader::Look::Loss);
}

void VersusHeaderPanel::SetRightWinner() {
    ladyInfoLeft->SetBackground(LadyInfoHeader::Look::Loss);
    ladyInfoRight->SetBackground(LadyInfoHeader::Look::Win);
}

} // namespace velmora

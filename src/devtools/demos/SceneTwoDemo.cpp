/*
 * Swaps a menu with one of two panels by playing their animators in opposite directions: as the
 * menu plays in reverse a panel plays forward, and a click on its "done" button turns both round.
 * When the menu, the character panel or the profile panel ends its motion, the colour animator on
 * the same object is reset, if there is one.
 */
#include "devtools/demos/SceneTwoDemo.h"
#include "shell/GUIManager.h"

namespace velmora {

REGISTER_COMPONENT(SceneTwoDemo);

void SceneTwoDemo::OnStarted() {
    GUIManager::instance->TransitionToThisScene();
}

void SceneTwoDemo::OnCreate() {
    // The menu shows and the panels wait off the screen.
    for (BetweenBase* panel :
         std::initializer_list<BetweenBase*>{CharacterTransit, CharacterAlphaTransit, BottomTransit, ProfileTransit}) {
        panel->ResetToBeginning();
    }
    MainMenuTransit->ResetToEnd();
    btnCharacter->onClick.Connect(this, &SceneTwoDemo::OnCharacterClicked);
    btnCharacterDone->onClick.Connect(this, &SceneTwoDemo::OnCharacterDoneClicked);
    btnProfile->onClick.Connect(this, &SceneTwoDemo::OnProfileClicked);
    btnProfileDone->onClick.Connect(this, &SceneTwoDemo::OnProfileDoneClicked);
    // Each handler keeps the pointer to its own animator, so that one method serves all three
    // motions.
    for (BetweenBase* moving : std::initializer_list<BetweenBase*>{MainMenuTransit, CharacterTransit, ProfileTransit}) {
        moving->OnFinish.Connect(this, [this, moving] { StopColorTransit(*moving); });
    }
}

void SceneTwoDemo::OnCharacterClicked() {
    MainMenuTransit->PlayReverse();
    PlayCharacterPanel(true);
}

void SceneTwoDemo::OnCharacterDoneClicked() {
    MainMenuTransit->PlayForward();
    PlayCharacterPanel(false);
}

void SceneTwoDemo::OnProfileClicked() {
    ProfileTransit->PlayForward();
    MainMenuTransit->PlayReverse();
}

void SceneTwoDemo::OnProfileDoneClicked() {
    ProfileTransit->PlayReverse();
    MainMenuTransit->PlayForward();
}

void SceneTwoDemo::StopColorTransit(BetweenBase& transitionObject) {
    // A motion that is running again by the time its finish is heard keeps its colour animation.
    if (transitionObject.Active) return;
    if (auto* color = transitionObject.node->Get<BetweenColor>()) color->ResetToBeginning();
}

void SceneTwoDemo::PlayCharacterPanel(bool isForward) {
    CharacterTransit->Play(isForward);
    CharacterAlphaTransit->Play(isForward);
    BottomTransit->Play(isForward);
}

} // namespace velmora

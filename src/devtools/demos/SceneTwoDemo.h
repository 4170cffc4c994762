#pragma once

#include "engine/ui/controls/Button.h"
#include "ui_kit/animators/Betweens.h"

namespace velmora {

/// A main menu whose character and profile panels slide in and out on value animators.
class SceneTwoDemo : public Component {
public:
    void OnCharacterClicked();
    void OnCharacterDoneClicked();
    void OnProfileClicked();
    void OnProfileDoneClicked();
    /// Puts the colour of that object back at its beginning once its motion has ended.
    void StopColorTransit(BetweenBase& transitionObject);

private:
    void OnCreate() override;
    void OnStarted() override;
    void PlayCharacterPanel(bool isForward);

    PIECE(BetweenPosition, MainMenuTransit);
    PIECE(BetweenPosition, CharacterTransit);
    PIECE(BetweenPosition, BottomTransit);
    PIECE(BetweenPosition, ProfileTransit);
    PIECE(BetweenAlpha, CharacterAlphaTransit);
    PIECE(Button, btnCharacter);
    PIECE(Button, btnCharacterDone);
    PIECE(Button, btnProfile);
    PIECE(Button, btnProfileDone);
};

} // namespace velmora

/*
 * Declares the carnival street's component, whose public click handlers either go through the
 * private, guarded GoTo or, for the auction, stay in the street.
 */
#pragma once

#include <string>

#include "core/net/TapGuard.h"
#include "engine/animation/Animator.h"
#include "engine/ui/Label.h"
#include "engine/ui/controls/Button.h"
#include "ui_kit/indicators/PinScript.h"

namespace velmora {

/// The street of the two standing games, the fashion machine and the lucky cards.
class CarnivalStreet : public Component {
public:
    // The string is the name of the scene to load, so it must match an existing one.
    void GoToFashionMashine() { GoTo("FashionMachine"); }
    void GoToLuckyCards() { GoTo("LuckyCards"); }
    void GoToAuction();
    void CheckFashionMachineLockStatus();

private:
    void OnCreate() override;
    void OnStarted() override;
    void GoTo(const std::string& scene);

    PIECE(Node, fashionMachine);
    PIECE(Button, fashionMachineButton);
    PIECE(Animator, fashionMachineAnimator);
    PIECE(Node, fashionMachineLock);
    PIECE(Label, fashionMachineLockText);
    PIECE(Button, btnLuckyCards);
    PIECE(Button, btnAuction);
    PIECE(PinScript, pinLuckyCards);
    PIECE(PinScript, pinFashionMachine);
    PROPERTY(std::string, audioAmbient, "Sounds/Ambient");
    // Set by GoTo before the transition and released if the scene turns out to be missing.
    TapGuard isButtonClicked;
};

} // namespace velmora

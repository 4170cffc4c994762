#pragma once

#include "engine/ui/InputField.h"
#include "engine/ui/Label.h"
#include "engine/ui/controls/Button.h"
#include "engine/ui/layout/LayoutGroup.h"
#include "ui_kit/timers/Timer.h"

namespace velmora {

class PartyCenterPartyController;
class TooltipController;

/// The card over the program log: what the current step is, and its bonus to take, its speech to send or the bouquet
/// to sign up for, with the time until the bonus can be taken again.
class PartyScheduleDescriptionItem : public Component {
public:
    void PopulateCurrentStep(PartyCenterPartyController& mainController, bool keepSendSpeechOpened);
    /// A speech that she is typing stays open when the card is filled again.
    bool IsTypingSpeech() const { return goSendSpeech->IsActive() && inputSpeech->IsFocused(); }

    Ref<PartyCenterPartyController> partyController;

private:
    void OnCreate() override;
    void OnClaimRewardClick();
    void OnSendSpeechClick();
    void OnBoosterTooltipClick();
    void ShowCooldown(int seconds);
    void FitFootPadding();

    PIECE(Label, txtProgramStepDesc);
    PIECE(Node, goRewardContainer);
    PIECE(Node, txtRewardDesc);
    PIECE(Button, goBtnClaimReward);
    PIECE(Label, txtBtnClaimText);
    PIECE(Node, goCooldownTimer);
    PIECE(Timer, txtCooldownTimeLeft);
    PIECE(Node, goSendSpeech);
    PIECE(InputField, inputSpeech);
    PIECE(Button, btnSendSpeech);
    PIECE(Node, goRewardEnergy);
    PIECE(Node, goRewardEmerald);
    PIECE(Node, goRewardBooster);
    PIECE(Button, btnBoosterTooltip);
    PIECE(TooltipController, tooltip);
    PIECE(LayoutGroup, mainLayoutGroup);
};

} // namespace velmora

/*
 * Draws the card for the program's current step and passes its clicks to the party controller.
 * PopulateCurrentStep picks texts, rewards and buttons from the step, her role in the party and
 * whether the bonus can be taken. The party record is shared state: the countdown writes its
 * remaining seconds back there, so a card filled again goes on from that point. When the countdown
 * ends, the controller is asked for the program anew. The handlers need the controller that
 * PopulateCurrentStep stores.
 */
#include "party/running/views/PartyScheduleDescriptionItem.h"

#include "core/text/Translation.h"
#include "core/text/Utilities.h"
#include "core/views/ViewUtilities.h"
#include "engine/ui/layout/Layout.h"
#include "party/running/PartyCenterPartyController.h"
#include "ui_kit/indicators/PinScript.h"
#include "ui_kit/tooltips/TooltipController.h"

namespace velmora {
namespace {

using Program = PartyData::PartyProgramType;

constexpr float kFootPadding = 30;
constexpr Insets kBoosterTooltipPadding{.top = 30, .bottom = 35};

// Text of nothing but spaces or line breaks counts as empty. The characters are taken as unsigned
// because std::isspace is undefined for negative values, which bytes of non-English letters can
// have.
bool HasText(const std::string& text) {
    return std::ranges::any_of(text, [](unsigned char c) { return !std::isspace(c); });
}

} // namespace

REGISTER_COMPONENT(PartyScheduleDescriptionItem);

void PartyScheduleDescriptionItem::OnCreate() {
    goBtnClaimReward->onClick.Connect(this, &PartyScheduleDescriptionItem::OnClaimRewardClick);
    btnSendSpeech->onClick.Connect(this, &PartyScheduleDescriptionItem::OnSendSpeechClick);
    btnBoosterTooltip->onClick.Connect(this, &PartyScheduleDescriptionItem::OnBoosterTooltipClick);
    // Keeps the party's cooldown in step with the display.
    txtCooldownTimeLeft->onTick.Connect(this, [this](int seconds) {
        if (partyController && partyController->currentParty)
            partyController->currentParty->programBonusCooldown = seconds;
    });
}

// The controller must have a current party here. The pieces are first put in a common state, then
// the toast, the bouquet or the remaining steps switch on their own, so a button or countdown
// shown for an earlier step does not stay visible.
void PartyScheduleDescriptionItem::PopulateCurrentStep(PartyCenterPartyController& mainController,
                                                       bool keepSendSpeechOpened) {
    partyController = &mainController;
    const PartyData& party = *mainController.currentParty;
    const bool isHost = party.roleInParty == PartyData::RoleInParty::Host;
    const Program program = party.currentProgram;
    // The pin belongs to the controller and not to this card, so it is set even when the card is
    // hidden just below.
    mainController.pinProgramReward->TogglePin(party.canTakeProgramBonus, PinType::Reward);

    // Only a guest at the toast whose bonus is gone sees no card.
    SetActive(isHost || program != Program::Toast || party.canTakeProgramBonus);
    txtRewardDesc->SetActive(false);
    goBtnClaimReward->SetActive(false);
    goCooldownTimer->SetActive(false);
    goSendSpeech->SetActive(keepSendSpeechOpened);
    goRewardContainer->SetActive(true);
    // The bouquet step may have greyed this same button, so its colour is brought back before each
    // step.
    Utilities::RemoveGrayscale(goBtnClaimReward->node);
    txtBtnClaimText->SetText(Translate("partycenter_party_program_getreward"));
    // The step's number is part of the translation key, so renumbering the program types would
    // pick other texts.
    const std::string step = "partycenter_party_program_" + std::to_string(static_cast<int>(program)) + "_desc";
    txtProgramStepDesc->SetText(Translate(step));

    goRewardEnergy->SetActive(program == Program::Meal || program == Program::Ceremony);
    goRewardEmerald->SetActive(program == Program::Toast && !isHost);
    goRewardBooster->SetActive(program == Program::Dance);

    if (program == Program::Toast) {
        goSendSpeech->SetActive(!isHost);
        // The host gets a text of her own, with neither the speech box nor a reward.
        if (isHost) {
            txtProgramStepDesc->SetText(Translate("partycenter_party_program_3_desc_host"));
            goRewardContainer->SetActive(false);
        }
    } else if (program == Program::Bouquet) {
        goSendSpeech->SetActive(false);
        goBtnClaimReward->SetActive(true);
        txtBtnClaimText->SetText(Translate("party_program_bouquet_participate"));
        goRewardContainer->SetActive(false);
        // During the bouquet the button stays in place and turns grey, where the other steps
        // replace it with the countdown.
        if (party.bouquetAlreadyCaught || !party.canTakeProgramBonus) Utilities::ToGrayscale(goBtnClaimReward->node);
    } else {
        goSendSpeech->SetActive(false);
        txtRewardDesc->SetActive(true);
        // Either reason is enough. With the bonus available but 90 seconds left, the countdown
        // runs; with the bonus taken and 0 seconds left, the countdown's place shows a still zero.
        const bool isCooling = !party.canTakeProgramBonus || party.programBonusCooldown != 0;
        goCooldownTimer->SetActive(isCooling);
        goBtnClaimReward->SetActive(!isCooling);
        if (isCooling) ShowCooldown(party.programBonusCooldown);
    }
    // Has to follow the branches above, as it looks at which of the two foot pieces they left
    // active.
    FitFootPadding();
}

void PartyScheduleDescriptionItem::FitFootPadding() {
    // The card's foot grows by a quarter of the button or countdown that ends it.
    const Node* foot = nullptr;
    if (goBtnClaimReward->node->IsActive())
        foot = goBtnClaimReward->node;
    else if (goCooldownTimer->IsActive())
        foot = goCooldownTimer.Get();
    Insets padding = mainLayoutGroup->Padding();
    // A button 90 high gives 22 + 30 = 52; with neither piece active, the padding is just 30.
    padding.bottom = (foot ? std::floor(foot->Height() / 4) : 0) + kFootPadding;
    mainLayoutGroup->SetPadding(padding);
    Layout::Rebuild(*node);
}

void PartyScheduleDescriptionItem::ShowCooldown(int seconds) {
    if (seconds <= 0) {
        // Nothing to wait for: the next program change brings the bonus back.
        txtCooldownTimeLeft->StopCountdown();
        // Written by hand, since no countdown is running to fill the label.
        txtCooldownTimeLeft->TextComponent()->SetText(Utilities::HoursFormat(0));
        return;
    }
    // The cooldown counts its hours whole, and asks for the program once, when it is over.
    txtCooldownTimeLeft->StartCountdown(seconds, this, {this, [this] {
                                                            // The end comes long after the card was filled, so
                                                            // both the controller and its party are checked
                                                            // again.
                                                            if (!partyController || !partyController->currentParty)
                                                                return;
                                                            // Cleared before the request, so a card filled while
                                                            // the answer is on its way does not start another
                                                            // countdown.
                                                            partyController->currentParty->programBonusCooldown = 0;
                                                            partyController->GetProgramSchedule();
                                                        }});
}

void PartyScheduleDescriptionItem::OnClaimRewardClick() {
    if (partyController) partyController->ClaimScheduleProgramReward();
}

// Blank text is not sent; any other goes out just as typed, with the spaces around it.
void PartyScheduleDescriptionItem::OnSendSpeechClick() {
    if (partyController && HasText(inputSpeech->Text()))
        partyController->SendScheduleProgramSpeech(inputSpeech->Text());
}

// The content is put together at each click, so the text is translated at that moment.
void PartyScheduleDescriptionItem::OnBoosterTooltipClick() {
    TooltipViewData data;
    data.description = Translate("partycenter_party_booster_tooltip_info");
    data.showPopularityIcons = true;
    data.childAlignment = ChildAlignment::Center;
    data.descriptionAlignment = TextAlign::Center;
    data.padding = kBoosterTooltipPadding;
    data.keepsSidePadding = true;
    data.spacing = 8;
    tooltip->Show(btnBoosterTooltip->node, data);
}

} // namespace velmora

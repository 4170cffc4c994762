/*
 * Drives four planning steps whose real work happens on other screens: decorating the room,
 * filling the wish list, and buying her look and his. Each asks for the step's data, shows the
 * counts from the answer and has a button that leads to the other screen. The wish list and the
 * two looks leave their step key in PartyHandOver before the scene changes, while decorating goes
 * through the party center and closes the window. His look reuses all of hers and replaces only
 * the text tags.
 */
#include "party/planning/steps/PartyPlanningStepDecorate.h"

#include "core/state/PartyHandOver.h"
#include "core/text/Translation.h"
#include "party/center/PartyCenterController.h"
#include "shell/GUIManager.h"

namespace velmora {
namespace {

/// "{0}/{1}" of two counts of the step's data.
void ShowProgress(Label* label, const Json& data, std::string_view done, std::string_view goal) {
    // The counts are joined as text without parsing, so 3 and 10 show as "3/10".
    Translation::SetText(label, data[done].Text() + "/" + data[goal].Text());
}

} // namespace

REGISTER_COMPONENT(PartyPlanningStepDecorate);
REGISTER_COMPONENT(PartyPlanningStepAddToWishlist);
REGISTER_COMPONENT(PartyPlanningStepBuyAppearance);
REGISTER_COMPONENT(PartyPlanningStepBuyFianceAppearance);

// Decorating

void PartyPlanningStepDecorate::OnCreate() {
    btnDecorate->onClick.Connect(this, &PartyPlanningStepDecorate::OnPressDecorate);
}

void PartyPlanningStepDecorate::OnEnable() {
    FadeInPanel();
    // Asked here and not in OnStarted, where the other steps ask, because a later return to the
    // panel has to bring a fresh count.
    GetStepData();
}

void PartyPlanningStepDecorate::OnStarted() {
    PartyPlanningStepPanel::OnStarted();
    const bool wedding = IsWeddingType();
    Translation::SetTextByTag(txtDescription,
                              wedding ? "planning_decorate_description_wedding" : "planning_decorate_description");
    Translation::SetTextByTag(txtInfo, wedding ? "planning_decorate_info_wedding" : "planning_decorate_info");
    Translation::SetTextByTag(txtGoDecoratingButton, "planning_decorate_godecorate");
}

void PartyPlanningStepDecorate::OnGetStepDataDone(const Json& answer) {
    // Kept apart from isStepCompleted, which must still hold the previous answer for the
    // comparison below. A step already complete in the first answer stays quiet; one that goes
    // from incomplete to complete between two answers gets the popup.
    const bool completed = ReadCompleted(answer);
    // Only a completion reached since the last answer is announced.
    if (!isFirstLoad && !isStepCompleted && completed) ShowStepCompletedPopup();
    isStepCompleted = completed;
    ShowProgress(txtItems, answer["data"], "usedItems", "goal");
    isFirstLoad = false;
}

void PartyPlanningStepDecorate::OnPressDecorate() {
    // Without a party center the tap does nothing and the window stays open.
    if (!PartyCenterController::instance) return;
    PartyCenterController::instance->LoadPartyDecorating();
    InvokeCloseAction();
}

// The wish list

void PartyPlanningStepAddToWishlist::OnCreate() {
    btnViewGifts->onClick.Connect(this, &PartyPlanningStepAddToWishlist::OnViewGiftsClick);
}

void PartyPlanningStepAddToWishlist::OnStarted() {
    PartyPlanningStepPanel::OnStarted();
    GetStepData();
}

void PartyPlanningStepAddToWishlist::OnGetStepDataDone(const Json& answer) {
    isStepCompleted = ReadCompleted(answer);
    txtItems->SetText(answer["data"]["countGiftsInWishlist"].Text());
}

void PartyPlanningStepAddToWishlist::OnViewGiftsClick() {
    // Set before the transition starts, so the key is in place by the time the next scene can read
    // it.
    PartyHandOver.PartyPlanningGifts.PartyPlanningStep = stepKey;
    GUIManager::instance->TransitionToNextScene("PartyPlanningGifts", true);
}

// The looks

PartyPlanningStepBuyAppearance::Tags PartyPlanningStepBuyAppearance::TextTags() const {
    // Filled by position, so the order must stay that of the fields in Tags: title, its wedding
    // form, description, its wedding form.
    return {"planning_appearance_title", "planning_appearance_title_wedding", "planning_appearance_description",
            "planning_appearance_description_wedding"};
}

PartyPlanningStepBuyAppearance::Tags PartyPlanningStepBuyFianceAppearance::TextTags() const {
    return {"planning_fianceappearance_title", "planning_fianceappearance_title_wedding",
            "planning_fianceappearance_description", "planning_fianceappearance_description_wedding"};
}

void PartyPlanningStepBuyAppearance::OnCreate() {
    btnGoToStore->onClick.Connect(this, &PartyPlanningStepBuyAppearance::OnPressGoToStore);
}

void PartyPlanningStepBuyAppearance::OnStarted() {
    PartyPlanningStepPanel::OnStarted();
    GetStepData();
    // TextTags is virtual, which is how his step gets its own texts through this same method. The
    // title tag goes into txtDescription and the description tag into txtInfo.
    const Tags tags = TextTags();
    const bool wedding = IsWeddingType();
    Translation::SetTextByTag(txtDescription, wedding ? tags.titleWedding : tags.title);
    Translation::SetTextByTag(txtInfo, wedding ? tags.descriptionWedding : tags.description);
    Translation::SetTextByTag(txtGoToStoreButton, "planning_gotostore");
}

void PartyPlanningStepBuyAppearance::OnGetStepDataDone(const Json& answer) {
    // Completion is only recorded here; unlike the decorate step, this one compares no answers and
    // opens no popup.
    isStepCompleted = ReadCompleted(answer);
    ShowProgress(txtItems, answer["data"], "unlockedAppearances", "goal");
}

void PartyPlanningStepBuyAppearance::OnPressGoToStore() {
    // The salon tells her look from his by this key.
    PartyHandOver.PartyBeautySalon.PartyPlanningStep = stepKey;
    GUIManager::instance->TransitionToNextScene("PartyBeautySalon", true);
}

} // namespace velmora

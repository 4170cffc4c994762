/*
 * Runs the search for an opponent and the sending of a challenge. A search by name or by
 * difficulty ends in FindGuildResult, which stores the club's id and price, starts rebuilding the
 * hour wheel and plays the result card in. The snapper's index then tells which hour is chosen,
 * and OnClickChallengeGuild sends that hour with the stored id. The animator is enabled just
 * before a card animation is played and disabled again when the panel is hidden or reset.
 */
#include "guilds/duels/ChallengeGuildController.h"

#include "core/net/Answers.h"
#include "core/net/WebCom.h"
#include "core/state/StaticData.h"
#include "engine/templates/Templates.h"
#include "guilds/duels/ChallengeRules.h"
#include "guilds/hub/GuildsController.h"
#include "shell/GUIManager.h"

namespace velmora {

REGISTER_COMPONENT(ChallengeGuildController);

void ChallengeGuildController::OnCreate() {
    for (Ref<ChallengeDifficultyTypeView> view : {weakerButtonView, equalButtonView, strongerButtonView})
        view->button->onClick.Connect(this, [this, view] { OnClickSetDifficulty(view); });
    btnSearch->onClick.Connect(this, &ChallengeGuildController::OnClickSearch);
    btnChallenge->onClick.Connect(this, &ChallengeGuildController::OnClickChallengeGuild);
    btnVisit->onClick.Connect(this, &ChallengeGuildController::OnClickGoToOtherGuild);
    btnHideResult->onClick.Connect(this, &ChallengeGuildController::OnClickHideSearchedResultPanel);
    // Submitting the text field takes the same path as the search button, so the submitted string
    // itself is ignored and OnClickSearch reads the field again.
    inputSearchGuildName->onSubmit.Connect(this, [this](const std::string&) { OnClickSearch(); });
    cellSnapper->onDragBegin.Connect(this, &ChallengeGuildController::OnStartDrag);
    cellSnapper->onSnapFinish.Connect(this, &ChallengeGuildController::OnSnapEnd);
    animator->On("OnFinishAnimationHideResultPanel", this, &ChallengeGuildController::OnFinishAnimationHideResultPanel);
    searchResultPanel->SetActive(false);
    AnimatorSetActive(false);
}

void ChallengeGuildController::BindData(Ref<GuildsController> hub) {
    guildsController = hub;
}

void ChallengeGuildController::Open() {
    Refresh();
    popupController->Show();
}

void ChallengeGuildController::Refresh() {
    // Each opening starts from the "equal" difficulty with an empty name, so a search pressed at
    // once goes by difficulty and not by a name left from last time.
    OnClickSetDifficulty(equalButtonView);
    inputSearchGuildName->SetText("");
    AnimatorSetActive(false);
    searchResultPanel->SetActive(false);
}

// Keeps one button marked at a time: the old view is unmarked before the new one is stored.
// Pressing the marked button again unmarks and marks it, which leaves it selected; an empty view
// clears the selection.
void ChallengeGuildController::OnClickSetDifficulty(Ref<ChallengeDifficultyTypeView> view) {
    if (currentlySelectedDifficultyView) currentlySelectedDifficultyView->SetMarked(false);
    currentlySelectedDifficultyView = view;
    if (view) view->SetMarked(true);
}

// A typed name takes precedence over the marked difficulty. With neither, nothing is sent.
void ChallengeGuildController::OnClickSearch() {
    if (!inputSearchGuildName->Text().empty())
        FindGuildByName(inputSearchGuildName->Text());
    else if (currentlySelectedDifficultyView)
        FindGuildByDifficulty(currentlySelectedDifficultyView->difficultyType);
}

void ChallengeGuildController::FindGuildByName(const std::string& name) {
    WebCom::instance->Request(this, "guilds/search/by/name", {{"name", name}},
                              &ChallengeGuildController::FindGuildResult, {.busy = true});
}

void ChallengeGuildController::FindGuildByDifficulty(int difficulty) {
    const auto type = ChallengeRules::DifficultyOf(difficulty);
    // A button whose kind is not 1, 2 or 3 has no search type, so no request goes out.
    if (!type) return;
    WebCom::instance->Request(this, "guilds/search/by/prestige", {{"type", *type}},
                              &ChallengeGuildController::FindGuildResult, {.busy = true});
}

void ChallengeGuildController::FindGuildResult(const Json& answer) {
    // A refused search returns before any field changes, so the club, price and hours of the
    // previous result stay as they were.
    if (!IsAccepted(answer)) {
        NotifyMessage(answer);
        return;
    }
    GUIManager::instance->SetPerformance(Performance::High, 1);
    challengePrice = answer.TryGetInt("duel_price_dollars");
    btnChallenge->Show({Resource::Dollars, challengePrice});
    StartRoutine(RebuildHours(ChallengeRules::HoursOf(answer)));
    const BasicGuildInfo club = BasicGuildInfo::ParseFound(answer["guild"]);
    clubCard->Show(club);
    foundGuildId = club.id;
    AnimatorSetActive(true);
    animator->Play("Show Result", 0);
}

// The hours are taken by value because the routine is suspended below and must not depend on the
// caller's list.
Routine ChallengeGuildController::RebuildHours(std::vector<std::string> hours) {
    timeContainer->DestroyChildren();
    for (const std::string& hour : hours) {
        if (auto* view = Templates::Create<ChallengeTimeSelectView>(ChallengeTimeSelectView::kTemplate, timeContainer))
            view->SetTime(hour);
    }
    // With no hours on offer the notice is shown and the challenge button is locked, though the
    // club's card still appears.
    goNoHours->SetActive(hours.empty());
    btnChallenge->SetInteractable(!hours.empty());
    // Snapping starts after the frame in which the children were replaced, and from index 0, the
    // first offered hour; an index kept from a longer earlier list could point past the end.
    co_await EndOfFrame();
    cellSnapper->index = 0;
    cellSnapper->StartSnapping(true);
}

// The snapper's index is used directly as a child index, so timeContainer must hold the hour views
// alone and in order. An index out of range gives an empty Ref: with no hours, index 0 is not
// below size 0.
Ref<ChallengeTimeSelectView> ChallengeGuildController::HourUnderTarget() const {
    const auto children = timeContainer->Children();
    const int index = cellSnapper->index;
    if (index < 0 || index >= static_cast<int>(children.size())) return {};
    return children[static_cast<size_t>(index)]->Get<ChallengeTimeSelectView>();
}

void ChallengeGuildController::OnStartDrag() {
    if (auto hour = HourUnderTarget()) hour->Highlight(false);
}

void ChallengeGuildController::OnSnapEnd() {
    if (auto hour = HourUnderTarget()) hour->Highlight(true);
}

void ChallengeGuildController::OnClickChallengeGuild() {
    // Without an offered hour there is nothing to challenge for.
    Ref<ChallengeTimeSelectView> hour = HourUnderTarget();
    // The guard is handed to the request as its holder, so a second tap while a challenge is under
    // way stops here.
    if (!hour || isChallenging) return;
    WebCom::instance->Request(this, "guilds/challenge", {{"guild_id", foundGuildId}, {"hour", hour->value}},
                              &ChallengeGuildController::OnChallengeDone, {.holding = isChallenging, .busy = true});
}

void ChallengeGuildController::OnChallengeDone(const Json& answer) {
    if (!IsAccepted(answer)) {
        NotifyMessage(answer);
        return;
    }
    AnimatorSetActive(false);
    searchResultPanel->SetActive(false);
    // Takes the price off the locally held balance, so 500 dollars and a price of 120 leave 380
    // without fetching the club again. This comes before OnAttack, whose listeners then see the
    // reduced amount.
    if (guildsController) guildsController->guildData.dollarsAmount -= challengePrice;
    OnAttack();
    popupController->Hide();
}

void ChallengeGuildController::OnClickGoToOtherGuild() {
    // StaticData carries the choice into the "Guilds" scene, so both fields must be set before the
    // transition starts.
    StaticData.loadMyGuild = false;
    StaticData.enemyGuildId = foundGuildId;
    GUIManager::instance->TransitionToNextScene("Guilds", true);
}

void ChallengeGuildController::OnClickHideSearchedResultPanel() {
    GUIManager::instance->SetPerformance(Performance::High, 1);
    AnimatorSetActive(true);
    animator->Play("Hide Result", 0);
}

void ChallengeGuildController::OnFinishAnimationHideResultPanel() {
    AnimatorSetActive(false);
}

void ChallengeGuildController::AnimatorSetActive(bool isActive) {
    animator->SetEnabled(isActive);
}

} // namespace velmora

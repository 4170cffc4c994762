/*
 * Loads the season's chests and draws them as a ladder of rows with sliders, timers and a button
 * that sells keys. The first answer builds the current season and then requests the past one,
 * which fills a second, draggable panel; isSeasonViewLoaded tells the two requests apart. Rows
 * cloned while the answer is awaited are taken over by index. A new amount of keys goes through
 * SetSeasonsKeysAmount, which works out the next level from seasonSliderGoals and refreshes rows,
 * sliders, button and animations, so the goals must be filled before it runs.
 */
#include "events/seasons/SeasonChestsView.h"

#include "core/net/Answers.h"
#include "core/net/WebCom.h"
#include "core/pictures/IconsManager.h"
#include "core/state/ServerTime.h"
#include "core/state/StaticData.h"
#include "core/text/Translation.h"
#include "core/views/ViewUtilities.h"
#include "engine/Engine.h"
#include "events/seasons/SeasonLadder.h"
#include "events/seasons/chests/ChestArt.h"
#include "platform/Platform.h"
#include "shell/GUIManager.h"

namespace velmora {
namespace {

// Stored on the device under this name; another name would show the help again to players who have
// already seen it.
constexpr char kHasOpenedSeason[] = "hasOpenedFS";

} // namespace

REGISTER_COMPONENT(SeasonChestsView);

void SeasonChestsView::OnCreate() {
    // Read before a row takes the button, since SetGetKeysButtonPos moves it under a row's circle
    // and a rebuild has to put it back here.
    getKeysHome = btnGetKeys->node->Parent();
    btnBuyPremium->onClick.Connect(this, &SeasonChestsView::OpenBuyPremiumPopup);
    btnConfirmPremium->onClick.Connect(this, &SeasonChestsView::OnBuyPremium);
    btnGetKeys->onClick.Connect(this, [this] { getKeysPopup->Show(); });
    btnConfirmGetKeys->onClick.Connect(this, &SeasonChestsView::OnBuyKeys);
    btnSmallSliderKey->onClick.Connect(this, [this] { OnSmallSliderKeyPress(btnSmallSliderKey->node); });
    btnPastHeader->onClick.Connect(this, [this] { pastDraggable->Switch(); });
    helpSnapper->onSnapFinish.Connect(this, &SeasonChestsView::OnHelpPopupCellSnap);
    // SetGetKeysButtonPos turns the horizontal fit off and starts this tween; its finish turns the
    // fit on again.
    getKeysSize->OnFinish.Connect(this, [this] { getKeysFitter->SetHorizontalFit(FitMode::Preferred); });
}

void SeasonChestsView::OnDestroy() {
    coResetSeasonChestsAnimations.Stop();
}

// Loading

void SeasonChestsView::RequestSeason() {
    // The flag is false until a current season has been answered, so the first call asks for the
    // current season and the next for the past one. The value is captured with the request,
    // because the season's timer can reset the flag before the answer comes.
    const bool isPrevious = isSeasonViewLoaded;
    pastPanel->SetActive(false);
    WebCom::instance->Request(
        this, "battlepass/season/data", {{"is_previous", isPrevious ? "True" : "False"}},
        [this, isPrevious](const Json& answer) { OnSeasonData(answer, isPrevious); }, Panel().Waiting());
}

void SeasonChestsView::OnSeasonData(const Json& answer, bool isPrevious) {
    // An empty answer or a refusal leaves isSeasonViewLoaded as it was, so after a failed first
    // load the next RequestSeason asks for the current season again.
    if (!answer.IsObject() || answer.Size() == 0) return;
    if (IsRefusal(answer)) {
        // The past season is a bonus: its failure says nothing.
        if (!isPrevious) ShowMessage(answer);
        return;
    }
    // Must be set before ShowCurrentSeason, which ends by calling RequestSeason: with the flag
    // still false, that call would ask for the current season again instead of the past one.
    isSeasonViewLoaded = true;
    chestsView->SetActive(true);
    isPrevious ? ShowPastSeason(answer) : ShowCurrentSeason(answer);
    StartRoutine(AdjustScroll(isPrevious));
}

void SeasonChestsView::ShowCurrentSeason(const Json& answer) {
    FashionSeasonsController& panel = Panel();
    const Json& chests = answer["season_chests_data"];
    panel.currentSeasonData = FashionSeasonsSeasonData::Parse(answer);
    currentMaxLevels = chests["free"].IsList() ? int(chests["free"].Size()) : 0;
    // An empty next_level is taken as the last level, whose number equals the count of rows.
    if (chests["next_level"].Text().empty()) panel.currentSeasonData->nextLevel = currentMaxLevels;

    // The keys' button sits on a row of the last build; it must not go with it.
    btnGetKeys->node->SetParent(getKeysHome);
    ClearRows(currentSeasonChestRows);
    seasonSliderGoals.clear();
    trChestRowToScrollTo = nullptr;
    bonusChestRow = nullptr;
    btnBuyPremium->SetActive(!panel.currentSeasonData->isPremiumBought);
    Translation::SetText(txtSeasonDuration,
                         Translate("fashion_seasons_days_season_last", answer.TryGetString("season_duration_days")));

    // The reset is kept as a moment on the clock that counts from the start: 100 seconds in, with
    // 3600 left, gives 3700. Zero stands for no time left.
    const int timeLeft = answer.TryGetInt("time_left");
    StaticData.fashionSeasonResetTimeLeft = timeLeft > 0 ? int(SecondsSinceStart()) + timeLeft : 0;
    // When the season runs out, the flag goes back to false first, so that RequestSeason fetches
    // the new current season rather than the past one. The pass popup's timer runs beside it with
    // no action of its own.
    seasonTimer->StartCountdown(timeLeft, this, {this, [this] {
                                                     isSeasonViewLoaded = false;
                                                     RequestSeason();
                                                 }});
    buyPremiumTimer->StartCountdown(timeLeft, this, {});

    SetNextChestRequirements(chests["next_chest_requirements"]);
    // Order matters: filling the rows also fills seasonSliderGoals and activates the rows it uses,
    // DropRowsAhead then destroys those still inactive, and SetSeasonsKeysAmount needs both rows
    // and goals. It is given the amount already stored, so it adds no bonus chests to the counts
    // from the answer.
    PopulateSeasonChests(chests, false);
    DropRowsAhead();
    SetSeasonsKeysAmount(panel.currentSeasonData->keys);

    Preferences& preferences = Platform::Current().preferences;
    // A stored 0 counts as never opened, the same as a missing key.
    if (!preferences.HasKey(kHasOpenedSeason) || preferences.GetInt(kHasOpenedSeason) == 0) {
        preferences.SetInt(kHasOpenedSeason, 1);
        helpPopup->Show();
    }
    RequestSeason();
}

void SeasonChestsView::ShowPastSeason(const Json& answer) {
    FashionSeasonsController& panel = Panel();
    const Json& chests = answer["season_chests_data"];
    panel.pastSeasonData = FashionSeasonsSeasonData::Parse(answer);
    FashionSeasonsSeasonData& past = *panel.pastSeasonData;
    pastMaxLevels = chests["free"].IsList() ? int(chests["free"].Size()) : 0;
    if (chests["next_level"].Text().empty()) past.nextLevel = pastMaxLevels;
    // What the pass would have given stays apart, so that no chest opens for a pass that she did not buy.
    if (!past.isPremiumBought && past.unclaimedPremiumBonusChests > 0)
        past.unclaimedPremiumBonusChestsIfPremiumBought = std::exchange(past.unclaimedPremiumBonusChests, 0);

    ClearRows(pastSeasonChestRows);
    trPastChestRowToScrollTo = nullptr;
    // With nothing left to claim, the panel stays hidden and its list stays empty.
    if (past.totalUnclaimedChests <= 0) return pastPanel->SetActive(false);

    PopulateSeasonChests(chests, true);
    txtPastCount->SetText(SeasonLadder::Decimal(past.totalUnclaimedChests));
    pastPanel->SetActive(true);
    // The past ladder is measured with the row heights taken from the current season's rows, which
    // are built first.
    ManageSeasonBigSlider(true, pastMaxLevels);

    // The panel rests below the ladder and is pulled up over it.
    const float h = currentScroll->node->Size().y;
    // With a view 800 high and the offset at 36, the panel is 1000 high, rests at -836 and is
    // pulled up to -36.
    pastPanel->SetSizeDelta({0, h + 200});
    pastPanel->SetAnchoredPosition({0, -PastSeasonPostionOffset - h});
    pastDraggable->startPosition = -PastSeasonPostionOffset - h;
    pastDraggable->endPosition = -PastSeasonPostionOffset;
    pastDraggable->state = Draggable::State::Start;
}

void SeasonChestsView::SetNextChestRequirements(const Json& requirements) {
    FashionSeasonsController& panel = Panel();
    if (panel.currentSeasonData) panel.currentSeasonData->SetNextChestRequirements(requirements);
    Translation::SetText(txtGetKeysAmount, requirements.TryGetString("keys_needed"));
    txtGetKeysPrice->SetText(requirements.TryGetString("diamonds"));
    txtGetKeysPopupPrice->SetText(requirements.TryGetString("diamonds"));
    getKeysPrice = requirements.TryGetInt("diamonds");
}

void SeasonChestsView::ClearRows(std::vector<Ref<FashionSeasonsChestRow>>& rows) {
    for (const Ref<FashionSeasonsChestRow>& row : rows)
        if (row) row->node->Destroy();
    rows.clear();
}

// Only appends, so the caller clears the rows, goals and scroll targets first. The season's data
// must be parsed by then too, because AddRow dereferences it. When the two lists differ in length
// the extra entries are left out: 12 free and 10 premium chests give 10 rows.
void SeasonChestsView::PopulateSeasonChests(const Json& chests, bool isPast) {
    const Json& free = chests["free"];
    const Json& premium = chests["premium"];
    if (!free.IsList() || !premium.IsList()) return;
    const int rows = int(std::min(free.Size(), premium.Size()));
    for (int index = 0; index < rows; ++index) {
        FashionSeasonsChestRow& row = AddRow(free.Items()[index], premium.Items()[index], index, isPast);
        // The first row with a reached chest on either side becomes the scroll target; later ones
        // leave it alone.
        const bool hasReached = row.freeChest->IsReached() || row.premiumChest->IsReached();
        if (isPast) {
            pastSeasonChestRows.emplace_back(&row);
            if (hasReached && !trPastChestRowToScrollTo) trPastChestRowToScrollTo = &row;
            continue;
        }
        seasonSliderGoals.push_back(float(row.freeChest->RequiredKeys()));
        currentSeasonChestRows.emplace_back(&row);
        if (hasReached && !trChestRowToScrollTo) trChestRowToScrollTo = &row;
        if (index == 0) chestRowHeight = row.node->SizeDelta().y;
        // A bonus row that is also the first row is not recorded, so bonusChestRow can stay null
        // and has to be checked before use.
        if (row.isBonusRow && index > 0) {
            bonusChestRowHeight = row.node->SizeDelta().y;
            bonusChestRow = &row;
        }
    }
}

FashionSeasonsChestRow& SeasonChestsView::AddRow(const Json& free, const Json& premium, int index, bool isPast) {
    FashionSeasonsChestRow& row = NewRow(index, isPast);
    row.Populate(ChestData::Parse(free, isPast), ChestData::Parse(premium, isPast), index);
    const FashionSeasonsSeasonData& season = isPast ? *Panel().pastSeasonData : *Panel().currentSeasonData;
    if (row.isBonusRow) {
        row.freeChest->UpdateBonusChestUnclaimedCount(season.unclaimedFreeBonusChests, season.isPremiumBought);
        row.premiumChest->UpdateBonusChestUnclaimedCount(season.unclaimedPremiumBonusChests, season.isPremiumBought);
    }
    for (FashionSeasonsChestView* chest : {row.freeChest.Get(), row.premiumChest.Get()}) {
        const Ref<FashionSeasonsChestView> view = chest;
        chest->button->onClick.Connect(this, [this, view] { OnClickSeasonChest(*view); });
        // The unlock and claim buttons are optional, as is the info button below, so each is
        // connected only where it exists.
        if (chest->btnUnlock) chest->btnUnlock->onClick.Connect(this, &SeasonChestsView::OpenBuyPremiumPopup);
        if (chest->btnClaim) chest->btnClaim->onClick.Connect(this, [this, view] { OnClaimSeasonChest(*view); });
    }
    if (Button* info = row.node->Find("btnBonusInfo") ? row.node->Find("btnBonusInfo")->Get<Button>() : nullptr) {
        const Ref<Node> target = info->node;
        info->onClick.Connect(this, [this, target] { OnClickBonusChestInfo(target); });
    }
    return row;
}

FashionSeasonsChestRow& SeasonChestsView::NewRow(int index, bool isPast) {
    // Art is made by position, so a row made ahead fits only its own index. Activating the row is
    // also what keeps DropRowsAhead from destroying it.
    if (!isPast && index < std::ssize(rowsAhead) && rowsAhead[index]) {
        rowsAhead[index]->node->SetActive(true);
        return *rowsAhead[index];
    }
    return *Utilities::AddChild(isPast ? pastContent.Get() : currentContent.Get(),
                                Ref(chestRowTemplate->Get<FashionSeasonsChestRow>()));
}

// The rows made ahead

bool SeasonChestsView::IsMakingRowsAhead() const {
    return !isSeasonViewLoaded && std::ssize(rowsAhead) < ChestArt::MostRows;
}

Routine SeasonChestsView::MakeRowsAhead() {
    while (IsMakingRowsAhead()) {
        // The answer may arrive during the wait, so the condition is tested again before the first
        // step. Steps then go on until the frame's time is used up, and the next wait begins.
        co_await SpareTime();
        while (IsMakingRowsAhead() && Engine::Current().FrameHasTimeLeft()) MakeRowAheadStep();
    }
}

/// A row, or its chests' six pictures, so that a frame looks at the clock between the two.
void SeasonChestsView::MakeRowAheadStep() {
    // Calls alternate: the first clones row 0, the second gives it its art, the third clones row
    // 1. A row that has been destroyed keeps its empty slot, so later positions still match their
    // art.
    const int index = int(rowsAhead.size()) - 1;
    if (index >= 0 && rowsAhead[index] && rowsAhead[index]->artRow != index) return rowsAhead[index]->SetArt(index);
    rowsAhead.emplace_back(chestRowTemplate->Clone(currentContent.Get())->Get<FashionSeasonsChestRow>());
}

/// Those that the answer left, once it has filled in the others.
void SeasonChestsView::DropRowsAhead() {
    for (const Ref<FashionSeasonsChestRow>& row : rowsAhead)
        if (row && !row->node->IsActive()) row->node->Destroy();
    // Lets go of the list only: the rows in use live on in currentSeasonChestRows, and ClearRows
    // destroys them at the next rebuild.
    rowsAhead.clear();
}

// Keys

int SeasonChestsView::GetNextLevel() const {
    return SeasonLadder::GetNextLevel(Panel().SeasonKeys(), seasonSliderGoals, currentMaxLevels);
}

// Stores a new amount and brings the whole ladder in line with it. A negative amount keeps the old
// keys and only refreshes. The level is worked out after the store and before the sliders and the
// button, since both read season.nextLevel.
void SeasonChestsView::SetSeasonsKeysAmount(float amount) {
    FashionSeasonsSeasonData& season = *Panel().currentSeasonData;
    const float oldKeys = season.keys;
    if (amount >= 0) season.keys = amount;
    season.nextLevel = GetNextLevel();
    ManageCurrentSeasonSliders();
    SetGetKeysButtonPos();

    // A gain that passes several goals at once opens every row that it reached.
    for (int index = 0; index <= season.nextLevel - 2 && index < std::ssize(currentSeasonChestRows); ++index)
        currentSeasonChestRows[index]->UpdateView(season.keys);

    if (season.nextLevel == currentMaxLevels && bonusChestRow) {
        bonusChestRow->UpdateView(season.nextChestProgress);
        // Only the bonus chests gained by this change are added. With goals 10, 20, 30 and 5 and
        // four levels, going from 28 keys to 42 passes 30 and completes two spans of 5, so both
        // counts grow by 2.
        const int earned = SeasonLadder::CompletedBonusSpans(season.keys, seasonSliderGoals, currentMaxLevels) -
                           SeasonLadder::CompletedBonusSpans(oldKeys, seasonSliderGoals, currentMaxLevels);
        season.unclaimedFreeBonusChests += earned;
        season.unclaimedPremiumBonusChests += earned;
        bonusChestRow->freeChest->UpdateBonusChestUnclaimedCount(season.unclaimedFreeBonusChests,
                                                                 season.isPremiumBought);
        bonusChestRow->premiumChest->UpdateBonusChestUnclaimedCount(season.unclaimedPremiumBonusChests,
                                                                    season.isPremiumBought);
    } else if (season.nextLevel >= 1 && season.nextLevel - 1 < std::ssize(currentSeasonChestRows)) {
        // nextLevel counts from 1, so level 3 is the row at index 2: the one being worked toward,
        // whose circle also holds the keys' button.
        currentSeasonChestRows[season.nextLevel - 1]->ChangeToYellowCircle();
    }
    RestartSeasonChestsAnimations();
}

void SeasonChestsView::AnimateSlider(BetweenSlider& slider, float value) {
    // Starting from the value shown now lets a change that comes mid-animation go on from there
    // without a jump.
    slider.From = slider.Value();
    slider.To = value;
    slider.ResetToBeginning();
    slider.PlayForward();
}

void SeasonChestsView::ManageCurrentSeasonSliders() {
    const FashionSeasonsSeasonData& season = *Panel().currentSeasonData;
    const SeasonLadder::LevelProgress progress =
        SeasonLadder::SmallSlider(season.nextLevel, season.keys, seasonSliderGoals, currentMaxLevels);
    txtSmallSliderKeys->SetText(progress.Text());
    txtHelpKeys->SetText(progress.Text());
    AnimateSlider(*smallSlider, progress.Fraction());
    // Both ends are set alike and the tween is put at its end, so the help popup's slider shows
    // the value at once, without animation.
    helpSlider->From = helpSlider->To = progress.Fraction();
    helpSlider->ResetToEnd();
    ShowSmallSliderChests(season.nextLevel - 1);
    ManageSeasonBigSlider(false, currentMaxLevels);
}

void SeasonChestsView::ShowSmallSliderChests(int rowIndex) {
    // An empty ladder has level 0, which arrives here as -1.
    if (rowIndex < 0 || rowIndex >= std::ssize(currentSeasonChestRows)) return;
    const FashionSeasonsChestRow& row = *currentSeasonChestRows[rowIndex];
    const SpritePtr free = IconsManager::GetIconChest(ChestArt::ClosedChest + ChestArt::Free(rowIndex));
    const SpritePtr premium = IconsManager::GetIconChest(ChestArt::ClosedChest + ChestArt::Premium(rowIndex));
    for (const Ref<Image>& image : imgNextFreeChest) image->SetSprite(free);
    for (const Ref<Image>& image : imgNextPremiumChest) image->SetSprite(premium);
    for (const Ref<Node>& mark : goNextFreeMystery) mark->SetActive(row.freeChest->HasMysteryItem());
    for (const Ref<Node>& mark : goNextPremiumMystery) mark->SetActive(row.premiumChest->HasMysteryItem());
}

void SeasonChestsView::ManageSeasonBigSlider(bool isPastSeason, int maxLevels) {
    const FashionSeasonsController& panel = Panel();
    const auto& season = isPastSeason ? panel.pastSeasonData : panel.currentSeasonData;
    if (!season) return;
    BetweenSlider& slider = isPastSeason ? *pastBigSlider : *bigSlider;
    const SeasonLadder::BigSliderShape shape{chestRowHeight, bonusChestRowHeight, slider.node->OffsetMin().y};
    const float value = SeasonLadder::BigSliderValue(shape, maxLevels, season->nextLevel, season->currentProgress,
                                                     season->nextChestProgress);
    if (!isPastSeason) return AnimateSlider(slider, value);
    slider.From = slider.To = value;
    slider.ResetToEnd();
}

void SeasonChestsView::SetGetKeysButtonPos() {
    const int nextLevel = Panel().currentSeasonData->nextLevel;
    getKeysFitter->SetHorizontalFit(FitMode::None);
    // The last level is left out. With four rows, level 3 puts the button on the row at index 2,
    // while level 4 leaves it where it was and the SetActive call below hides it.
    if (nextLevel >= 1 && nextLevel < std::ssize(currentSeasonChestRows)) {
        btnGetKeys->node->SetParent(currentSeasonChestRows[nextLevel - 1]->goYellowCircle);
        btnGetKeys->node->SetAsFirstSibling();
        btnGetKeys->node->SetLocalPosition(GetKeysHandlerPos);
    }
    // No keys are sold for the bonus chests.
    btnGetKeys->SetActive(nextLevel != currentMaxLevels);
    // Both ends are the same size, so the tween resizes nothing; it is played for its finish,
    // which turns the horizontal fit back on.
    getKeysSize->From = btnGetKeys->node->SizeDelta();
    getKeysSize->To = btnGetKeys->node->SizeDelta();
    getKeysSize->ResetToBeginning();
    getKeysSize->PlayForward();
}

Routine SeasonChestsView::AdjustScroll(bool isPast) {
    // Rows were added or destroyed in this frame; waiting for its end lets them be laid out before
    // the scroll is placed.
    co_await EndOfFrame();
    if (isPast && trPastChestRowToScrollTo) {
        pastScroll->Reveal(*trPastChestRowToScrollTo->node);
        co_return;
    }
    if (isPast) co_return;
    const int nextLevel = Panel().currentSeasonData ? Panel().currentSeasonData->nextLevel : 0;
    // A row with a reached chest comes first, then the row of the next goal. With neither, the
    // list goes to 1, the end opposite the last row, which is shown at 0.
    Ref<FashionSeasonsChestRow> target = trChestRowToScrollTo;
    if (!target && nextLevel >= 1 && std::ssize(currentSeasonChestRows) >= nextLevel)
        target = currentSeasonChestRows[nextLevel - 1];
    if (!target) {
        currentScroll->SetVerticalNormalizedPosition(1);
    } else if (target == currentSeasonChestRows.back()) {
        currentScroll->SetVerticalNormalizedPosition(0);
    } else {
        currentScroll->Reveal(*target->node);
    }
}

void SeasonChestsView::RestartSeasonChestsAnimations() {
    // The old wave is stopped before the rows are, or it would go on starting chests while the new
    // one runs.
    coResetSeasonChestsAnimations.Stop();
    for (const Ref<FashionSeasonsChestRow>& row : currentSeasonChestRows) row->StopChestAnimations();
    coResetSeasonChestsAnimations = StartRoutine(StartChestAnimationsWave());
}

Routine SeasonChestsView::StartChestAnimationsWave() {
    co_await EndOfFrame();
    // The routine pauses between rows, and a new answer can rebuild the ladder meanwhile. The copy
    // keeps the loop valid, and the check passes over rows destroyed since.
    const std::vector<Ref<FashionSeasonsChestRow>> rows = currentSeasonChestRows;
    for (const Ref<FashionSeasonsChestRow>& row : rows) {
        if (row) row->StartChestAnimations();
        co_await Seconds(FashionSeasonsController::TimeBetweenWaveAnimations);
    }
}

// Tooltips and help

void SeasonChestsView::OnSmallSliderKeyPress(Node* target) {
    Panel().ShowTooltip(target, Translate("fashion_seasons_keys_tooltip"), {0, -20});
}

void SeasonChestsView::OnClickBonusChestInfo(Node* target) {
    // The last goal is the price in keys of one bonus chest, and the maximum less one is the count
    // of regular rows: four levels give 3.
    const float perChest = seasonSliderGoals.empty() ? 0 : seasonSliderGoals.back();
    Panel().ShowTooltip(target, Translate("fashion_seasons_bonus_chests_tooltip_info", SeasonLadder::Decimal(perChest),
                                          currentMaxLevels - 1));
}

void SeasonChestsView::OnHelpPopupCellSnap() {
    // The old dot is dimmed before the new one is lit, so a snap back to the same page leaves it
    // lit. Pages beyond the last dot are passed over.
    if (fsHelpPopupCurrentPage < std::ssize(helpPageDots))
        helpPageDots[fsHelpPopupCurrentPage]->SetColor(InactivePageIndexColor);
    fsHelpPopupCurrentPage = helpSnapper->index;
    if (fsHelpPopupCurrentPage < std::ssize(helpPageDots))
        helpPageDots[fsHelpPopupCurrentPage]->SetColor(ActivePageIndexColor);
}

void SeasonChestsView::FitPremiumColumn() {
    const Node* parent = premiumColumnBackground->Parent();
    // Only the width changes; the height is handed back as it was.
    if (parent) premiumColumnBackground->SetSizeDelta({parent->Size().x / 2, premiumColumnBackground->SizeDelta().y});
}

} // namespace velmora

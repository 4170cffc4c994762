/*
 * Runs the panel of club stats: it asks the server for values and prices, fills the rows from the
 * answer and sends the request to improve a stat. BindData has to come first, since it supplies
 * the hub whose member role and guildData the rows need. A successful improvement asks for all
 * stats again instead of changing the row by hand. Rows are created on demand and kept, and
 * routines open, close and scroll them frame by frame.
 */
#include "guilds/treasury/SkillsController.h"

#include "core/net/WebCom.h"
#include "engine/templates/Templates.h"
#include "guilds/hub/GuildsController.h"
#include "shell/GUIManager.h"

namespace velmora {

REGISTER_COMPONENT(SkillsController);

void SkillsController::OnCreate() {
    tabs->onChanged.Connect(this, &SkillsController::OnTabChange);
    popupController->onHide.Connect(this, [this] { talentsController->OnPopuContainerClosed(); });
}

void SkillsController::BindData(Ref<GuildsController> hub) {
    guildsController = hub;
    talentsController->Set(hub);
    GetStatsPriceInfo();
}

void SkillsController::Open(bool talents) {
    tabs->SelectTab(talents ? 1 : 0);
    // Called directly as well, so that the right page is active whether or not SelectTab announces
    // a change.
    OnTabChange(talents ? 1 : 0);
    // The stats came when the club house was bound, and its stats updates keep them while the panel shows.
    popupController->Show();
}

void SkillsController::OnTabChange(int index) {
    skillsPage->SetActive(index == 0);
    talentsController->node->SetActive(index == 1);
    GUIManager::instance->SetPerformance(Performance::High, 0.5f);
}

void SkillsController::GetStatsPriceInfo() {
    // The loading sign appears only while there are no rows; a later request leaves the old
    // numbers on view until its answer comes.
    if (rows.empty()) goLoading->SetActive(true);
    WebCom::instance->Request(this, "guilds/increase/stats/info", {}, &SkillsController::OnStatsAnswer);
}

Ref<SkillView> SkillsController::RowAt(int position) {
    // Creates every row up to the asked position but stops at seven. Position 2 on an empty list
    // makes rows 0, 1 and 2, while position 7 yields an empty Ref.
    while (static_cast<int>(rows.size()) <= position && static_cast<int>(rows.size()) < SkillsCount) {
        Ref<SkillView> row = Templates::Create<SkillView>(SkillView::kTemplate, rowsContainer);
        row->BindData(static_cast<int>(guildsController->myMemberData.role));
        const size_t i = rows.size();
        // Icons go by position, so statIcons has to follow the order of the stats; a row past its
        // end keeps the template's icon.
        if (i < statIcons.size()) {
            row->icon->SetSprite(statIcons[i]->GetSprite());
            row->icon->SetColor(statIcons[i]->GetColor());
            row->icon->SetNativeSize();
        }
        row->btnExpand->onClick.Connect(this, [this, row] { OnSkillExpandClick(row); });
        row->btnInfo->onClick.Connect(this, [this, row] { OnSkillInfoClick(row); });
        row->btnImprove->onClick.Connect(this, &SkillsController::OnClickImproveStat);
        rows.push_back(row);
    }
    return position < static_cast<int>(rows.size()) ? rows[static_cast<size_t>(position)] : Ref<SkillView>{};
}

void SkillsController::OnStatsAnswer(const Json& answer) {
    // Comes before the checks, so that an unusable answer cannot leave the loading sign on.
    goLoading->SetActive(false);
    if (!guildsController || !answer.IsObject()) return;
    const GuildData& club = guildsController->guildData;
    const auto stats = ClubStats::Read(answer, [&club](GuildStatType type) { return club.Stat(type); });
    for (size_t i = 0; i < stats.size(); ++i) {
        Ref<SkillView> row = RowAt(static_cast<int>(i));
        if (!row) break;
        // Refresh disables the expand button of such a row, so an open one is closed here; the
        // player would have no button left to close it with.
        if (!stats[i].isImprovable && row->isExpanded) OnSkillExpandClick(row);
        row->Refresh(stats[i]);
    }
}

void SkillsController::OnSkillExpandClick(Ref<SkillView> view) {
    if (!view) return;
    // The first click has no earlier choice, so both fields name the same row and the next check
    // starts nothing for it.
    previouslySelectedStat = currentlySelectedStat ? currentlySelectedStat : view;
    currentlySelectedStat = view;
    // Clicking row B while A is open starts two routines, one closing A and one opening B. A
    // second click on A itself skips this step and closes A through the toggle below.
    if (previouslySelectedStat && previouslySelectedStat != view && previouslySelectedStat->isExpanded)
        StartRoutine(Resize(previouslySelectedStat, false));
    StartRoutine(Resize(view, !view->isExpanded));
    GUIManager::instance->SetPerformance(Performance::High, 1);
}

Routine SkillsController::Resize(Ref<SkillView> row, bool expand) {
    // The row's isExpanded changes only at the end, so a click let through in the middle would
    // start the same movement a second time.
    panelGroup->SetInteractable(false);
    float progress = expand ? 0.0f : 1.0f;
    // Closing fades the details out and hides them before the row shrinks; opening grows the row
    // first and then fades them in, so they do not show in a row too low for them.
    if (!expand) {
        row->expandedFade->ResetToEnd();
        row->expandedFade->PlayReverse();
        co_await Seconds(row->expandedFade->Duration);
        row->goExpanded->SetActive(false);
    }
    // The row can vanish while the routine waits for a frame, so it is tested at each turn and
    // once more after the loop.
    while (row && (expand ? progress < 1 : progress > 0)) {
        // A full run takes 14 frames: 13 steps reach 0.975, and the clamp cuts the last one off at
        // 1. After 4 steps progress is 0.3 and the height is 130 + 0.3 * 290 = 217.
        progress = std::clamp(progress + (expand ? 1 : -1) * ChangeSkillViewHeightStep, 0.0f, 1.0f);
        const float height = DefaultSkillViewHeight + progress * (ExpandedtSkillViewHeight - DefaultSkillViewHeight);
        row->node->SetSizeDelta({row->node->SizeDelta().x, height});
        row->SetExpandedLook(progress);
        co_await NextFrame();
    }
    if (!row) co_return;
    if (expand) {
        row->goExpanded->SetActive(true);
        row->expandedFade->ResetToBeginning();
        row->expandedFade->PlayForward();
    }
    panelGroup->SetInteractable(true);
    row->isExpanded = expand;
    if (expand) StartRoutine(ScrollTo(row->index));
}

Routine SkillsController::ScrollTo(int type) {
    // Types 0 to 3 scroll all the way to position 1 and the others all the way to 0. The clamp
    // lands exactly on either end, which is what stops the loop.
    const bool up = type < 4;
    while (true) {
        const float position = rowsScroll->VerticalNormalizedPosition();
        if (up ? position >= 1 : position <= 0) co_return;
        rowsScroll->SetVerticalNormalizedPosition(std::clamp(position + (up ? 0.075f : -0.075f), 0.0f, 1.0f));
        co_await NextFrame();
    }
}

void SkillsController::OnClickImproveStat() {
    Ref<SkillView> row = currentlySelectedStat;
    if (!row || isImproveButtonClicked) return;
    row->btnImprove->SetInteractable(false);
    isImproveButtonClicked = true;
    // Kept aside because an answer to an earlier stats request may refresh the row's data before
    // this one is answered.
    const int before = row->statData.value;
    WebCom::instance->Request(this, "guilds/increase/stat", {{"property", row->statData.rawType}},
                              [this, row, before](const Json& answer) { OnImproveAnswer(answer, row, before); });
}

void SkillsController::OnImproveAnswer(const Json& answer, Ref<SkillView> row, int valueBefore) {
    isImproveButtonClicked = false;
    const bool succeeded = IsAccepted(answer);
    if (succeeded)
        GetStatsPriceInfo();
    else
        NotifyMessage(answer);
    // Reckoned from the value before the click, since the new stats have at best just been asked
    // for.
    if (row)
        row->btnImprove->SetInteractable(
            ClubStats::ImproveTappableAfter(succeeded, valueBefore, GuildsController::MaxStatValue));
}

void SkillsController::OnSkillInfoClick(Ref<SkillView> view) {
    if (!view || !guildsController) return;
    // For a row named X the key is ";Guilds_X_Info", with the name that SkillView::Refresh gave
    // the node.
    guildsController->OnInfoButtonClick(";Guilds_" + view->node->name + "_Info", view->btnInfo->node);
}

} // namespace velmora

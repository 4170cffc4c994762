/*
 * Declares the stats panel, which serves two sides: ClubWorks binds, opens and refreshes it, while
 * its rows, buttons and tabs call the handlers. The list of rows and the two selected-stat
 * references carry its state from one click or answer to the next.
 */
#pragma once

#include <vector>

#include "engine/ui/graphics/Group.h"
#include "engine/ui/scroll/ScrollView.h"
#include "guilds/talents/GuildTalentsController.h"
#include "guilds/treasury/SkillView.h"
#include "ui_kit/panels/PopupController.h"
#include "ui_kit/tabs/Tabs.h"

namespace velmora {

class GuildsController;

/// The club's stats on a scale to 50, one step at a time for a price, with the talents behind the second tab.
class SkillsController : public Component {
public:
    // Height of a closed row; Resize moves between this and the next value, a distance of 290.
    static constexpr float DefaultSkillViewHeight = 130;
    static constexpr float ExpandedtSkillViewHeight = 420;
    // A share of the way per frame, not per second, so the movement lasts longer at a lower frame
    // rate.
    static constexpr float ChangeSkillViewHeightStep = 0.075f;
    // The upper bound for RowAt; stats past it in an answer are dropped.
    static constexpr int SkillsCount = 7;

    void BindData(Ref<GuildsController> hub);
    void Open(bool talents = false);
    void GetStatsPriceInfo();
    void OnSkillExpandClick(Ref<SkillView> view);
    void OnClickImproveStat();
    void OnSkillInfoClick(Ref<SkillView> view);
    void OnTabChange(int index);

    Ref<GuildsController> guildsController;
    // Equals the current one after the very first click and after two clicks running on the same
    // row.
    Ref<SkillView> previouslySelectedStat;
    Ref<SkillView> currentlySelectedStat;
    // True from the request until its answer; ClubWorks holds back its own stats request
    // meanwhile.
    bool isImproveButtonClicked = false;

    PIECE(PopupController, popupController);
    PIECE(GuildTalentsController, talentsController);
    PIECE(Tabs, tabs);

private:
    void OnCreate() override;
    void OnStatsAnswer(const Json& answer);
    void OnImproveAnswer(const Json& answer, Ref<SkillView> row, int valueBefore);
    Ref<SkillView> RowAt(int position);
    Routine Resize(Ref<SkillView> row, bool expand);
    Routine ScrollTo(int type);

    PIECE(Node, rowsContainer);
    PIECE(ScrollView, rowsScroll);
    PIECE(Group, panelGroup);
    PIECE(Node, skillsPage);
    PIECE(Node, goLoading);
    PIECES(Image, statIcons);
    // A stat's position in the answer is its position here.
    std::vector<Ref<SkillView>> rows;
};

} // namespace velmora

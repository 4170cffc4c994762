/*
 * Declares a panel that borrows its leagues from a RankingController and keeps just the controller
 * and the chosen button as state. Open is the entry point, and the private methods run from it or
 * from button callbacks.
 */
#pragma once

#include "competitions/rankings/leagues/LeaguesPanelLeagueItem.h"
#include "competitions/rankings/leagues/LeaguesPanelRewardItem.h"
#include "engine/ui/graphics/Image.h"
#include "engine/ui/scroll/ScrollView.h"

namespace velmora {

class RankingController;

/// Every league of the ranking as a button, with the chosen league's crown, levels and rewards by rank. It opens on
/// the player's own league.
class LeaguesDivisionsPanel : public Component {
public:
    // Dereferences the controller while filling the buttons, so it must not be null. Close, in
    // contrast, can run before any Open.
    void Open(RankingController* controller);
    void Close();

private:
    void OnCreate() override;
    void PopulateLeagues();
    void OnLeagueSelected(LeaguesPanelLeagueItem* item);
    void UpdateCrownAndTitle(const LeagueData& league);
    void ShowRewards(const LeagueData& league);
    void OnRankingCupClick();

    PIECE(Graphic, imgBackground);
    PIECE(Button, goRankingCupBtn);
    PIECE(Label, txtLeagueName);
    PIECE(Label, txtLeagueLevelRange);
    PIECE(Node, goDefaultCrownCircle);
    PIECE(Node, goActiveCrownCircle);
    PIECE(Image, imgBigCrown);
    PIECE(Node, goAllRewards);
    PIECE(Node, goSingleReward);
    PIECE(LeaguesPanelRewardItem, singleRewardItem);
    // Slot i shows the reward range with key i; used when a league does not have exactly one
    // range.
    PIECES(LeaguesPanelRewardItem, rewardItems);
    PIECES(LeaguesPanelLeagueItem, leagueItems);
    OPTIONAL_PIECE(ScrollView, leaguesScroll);
    OPTIONAL_PIECE(Button, btnBack);
    OPTIONAL_PIECE(Button, btnClose);
    PROPERTY(Color, DefaultBackgroundColor, Color::FromBytes(26, 2, 33, 138));
    PROPERTY(Color, MyLeagueBackgroundColor, Color::FromBytes(255, 255, 255, 25));

    Ref<RankingController> rankingController;
    // Null from the start of Open until a league is chosen; its LeagueId is the key for looking
    // the league up again.
    Ref<LeaguesPanelLeagueItem> lastSelectedLeague;
};

} // namespace velmora

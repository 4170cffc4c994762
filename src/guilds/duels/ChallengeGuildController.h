#pragma once

#include "core/net/TapGuard.h"
#include "engine/animation/Animator.h"
#include "engine/ui/InputField.h"
#include "engine/ui/scroll/ScrollView.h"
#include "guilds/duels/ChallengeViews.h"
#include "guilds/duels/ClubCardView.h"
#include "ui_kit/gestures/CellSnapper.h"
#include "ui_kit/panels/PopupController.h"
#include "ui_kit/prices/PriceButton.h"

namespace velmora {

class GuildsController;

/// Finds a club to challenge, by name or by prestige against ours, shows its card and price, and challenges it for
/// one of the hours that the server offers.
class ChallengeGuildController : public Component {
public:
    void BindData(Ref<GuildsController> hub);
    void Open();
    void Refresh();
    void OnClickSetDifficulty(Ref<ChallengeDifficultyTypeView> view);
    void OnClickSearch();
    void FindGuildByName(const std::string& name);
    void FindGuildByDifficulty(int difficulty);
    void OnClickChallengeGuild();
    void OnStartDrag();
    void OnSnapEnd();
    void OnClickGoToOtherGuild();
    void OnClickHideSearchedResultPanel();
    /// The end of "Hide Result".
    void OnFinishAnimationHideResultPanel();
    void AnimatorSetActive(bool isActive);

    Ref<GuildsController> guildsController;
    std::string foundGuildId;
    int challengePrice = 0;
    Ref<ChallengeDifficultyTypeView> currentlySelectedDifficultyView;
    /// A challenge was sent and accepted.
    Signal<> OnAttack;

    PIECE(PopupController, popupController);
    /// "Show Result" and "Hide Result" bring the found club's card in and out.
    PIECE(Animator, animator);
    PIECE(ChallengeDifficultyTypeView, weakerButtonView);
    PIECE(ChallengeDifficultyTypeView, equalButtonView);
    PIECE(ChallengeDifficultyTypeView, strongerButtonView);
    PIECE(InputField, inputSearchGuildName);

private:
    void OnCreate() override;
    void FindGuildResult(const Json& answer);
    void OnChallengeDone(const Json& answer);
    Routine RebuildHours(std::vector<std::string> hours);
    Ref<ChallengeTimeSelectView> HourUnderTarget() const;

    PIECE(Node, searchResultPanel);
    PIECE(ClubCardView, clubCard);
    PIECE(PriceButton, btnChallenge);
    PIECE(Button, btnSearch);
    PIECE(Button, btnVisit);
    PIECE(Button, btnHideResult);
    PIECE(Node, timeContainer);
    PIECE(CellSnapper, cellSnapper);
    PIECE(Node, goNoHours);
    TapGuard isSearching;
    TapGuard isChallenging;
};

} // namespace velmora

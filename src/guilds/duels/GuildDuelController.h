#pragma once

#include <map>

#include "base/Ref.h"
#include "engine/animation/Animator.h"
#include "guilds/duels/GuildDuelRules.h"
#include "guilds/duels/GuildDuelViews.h"
#include "ui_kit/panels/PopupController.h"

namespace velmora {

class GuildsController;

/// The club's finished duels: loads the last one (or one the player chose), fills the rewards view, and plays the
/// duel back round by round: throws wear the members' bars down, and at each round's end the stats that a side
/// still holds earn it stars.
class GuildDuelController : public Component {
public:
    using ParticipantsType = velmora::ParticipantsType;

    void BindData(Ref<GuildsController> hub);
    void GetLastDuel();
    void GetPreselectedDuel(const std::string& duelId);
    void GetLastDuelDone(const Json& answer, bool shouldOpenOnFinish);
    void ParseGuildDuelData(const Json& duel);

    /// The hub menu's duel replay entry.
    void OpenDuelReplay();
    void StartDuelAnimation();
    void SkipDuelAnimation();
    void ShowRewardPanel();
    void ReplayDuelAnimation();
    void ResetDuel();

    // Called by the replay's animator.
    void SetDataForNextMember();
    void DecreaseMembers();
    void AnimateDuel();

    /// The duel that the replay plays now (or last played).
    GuildDuelData duelData;
    const std::map<std::string, GuildMemberInfo>& memberIDtoNameMap() const { return duelData.memberIDtoNameMap; }
    GuildDuelRecords records;
    Ref<GuildsController> guildsController;
    int currentDuelIndex = 0;
    ParticipantsType winnersType = ParticipantsType::None;
    /// For developers: asks for the fixed test duel in place of the last one.
    static inline bool LoadTestDuel = false;

    PIECE(PopupController, duelPopup);
    PIECE(PopupController, rewardsPopup);
    PIECE(GuildDuelView, attackerView);
    PIECE(GuildDuelView, defenderView);
    PIECE(GuildDuelThrownObjectView, throwObject);
    PIECE(GuildDuelRewardsView, rewardsView);
    PIECE(Animator, animatorDuelPopup);

    PROPERTY(float, sliderValueChangeAnimationTime, 1);
    PROPERTY(float, thrownObjectAnimationTime, 1);
    PROPERTY(float, resultStarsMovingToResultBarAnimationTime, 0.5f);
    PROPERTY(float, resultAnimationTime, 0.5f);

private:
    void OnCreate() override;
    void RequestDuel(const std::string& duelId, bool shouldOpenOnFinish);
    void FillRewards();
    void SetReplayEntryUsable(bool usable);
    Routine PlayDuelAnimation();
    Routine AnimateRoundFight(int roundIndex);
    Routine AnimateThrownProductEffect(GuildDuelEvent event);
    Routine AnimateRoundEndResult(int roundIndex, GuildDuelEvent event);
    void TakeMember(GuildDuelView& side, const std::string& memberId, const std::map<std::string, int>& stats);

    PIECE(Button, btnSkip);
    PIECE(Button, btnReplay);
    PIECE(Button, btnCloseDuel);
    PIECE(Button, btnCloseRewards);
    std::string clubId;
    std::string clubName;
    std::map<int, SpritePtr> trophyIcons;
};

} // namespace velmora

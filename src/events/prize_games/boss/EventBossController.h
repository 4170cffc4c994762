#pragma once

#include <string>

#include "core/net/TapGuard.h"
#include "core/views/DynamicTexturesHandler.h"
#include "engine/ui/controls/Slider.h"
#include "events/model/EventGameFrame.h"
#include "events/prize_games/boss/EventBossClaimRewardPopup.h"
#include "events/prize_games/boss/EventBossParticipantsPopup.h"
#include "ui_kit/panels/PopupController.h"
#include "ui_kit/thumbs/PictureView.h"
#include "ui_kit/timers/Timer.h"

namespace velmora {

/// The scene "EventBoss": a boss whose energy falls with the arena duels that the ladies fight against her, the time
/// left of the battle, the ranking of their wins, and her rewards once she is down.
class EventBossController : public Component {
public:
    static constexpr char eventType[] = "boss";
    static inline std::string eventId;
    /// The arena energy of one fight, and the level from which she may fight.
    static constexpr int bossDuelPrice = 1;
    static constexpr int bossFightLevelRequirement = 7;
    static constexpr char kPreviousProgressShown[] = "boss_event_prev_progress_shown";

    void OnClickFightBoss();
    void OnClickViewParticipants();
    void OnClickClaimReward();
    void GoToHomeScene();

    /// The fight of the boss scene and of the arena's fight-again button: its request and its answer, which leaves
    /// for the arena.
    static void SendFight(Component& owner, TapGuard& guard, bool checksLevel = false);

private:
    void OnCreate() override;
    void OnStarted() override;

    void RequestData();
    void OnData(const Json& answer);
    void ShowChallenge(bool isAllowed);
    void ShowBattleOver();
    void ShowPreviousProgress(const Json& answer);
    void OnRewardPopup(const Json& answer);
    void OnRanking(const Json& answer);
    void OnClaimed(const Json& answer);
    void OnRewardThumbClick(const Ref<EventItemThumbView>& thumb);

    PIECE(DynamicTexturesHandler, dynamicTexturesHandler);
    PIECE(Slider, sliderEnergy);
    PIECE(Label, txtEnergyProgress);
    PIECE(Node, objTimer);
    PIECE(Timer, txtTimer);
    PIECE(Node, objBattleHasEndedLabel);
    PIECE(Button, btnChallendeBoss);
    PIECE(Node, btnCannotChallendeBoss);
    PIECE(Button, btnRanking);
    PIECE(Button, btnHome);
    PIECE(PictureView, rawBoss);
    PIECE(EventBossClaimRewardPopup, claimRewardPopup);
    PIECE(PopupController, successfullClaimOfRewardPopup);
    PIECE(EventBossParticipantsPopup, eventBossParticipantsPopup);

    TapGuard isButtonClicked;
    EventGameFrame frame;
};

} // namespace velmora

#pragma once

#include <string>
#include <vector>

#include "avatar/models/BasicModelController.h"
#include "competitions/pageant/records/BeautyPageantData.h"
#include "engine/ui/Label.h"
#include "engine/ui/controls/Button.h"
#include "ui_kit/effects/repeating/PulseEffect.h"

namespace velmora {

class BeautyPageantJudge;
class BeautyPageantScrollerPanel;

/// The scene "BeautyPageant": her passes, the prices, the theme of the day and her unclaimed rewards; the duel panel
/// judges, competes and shows results, and the history pulls up from below. Live duel updates come by its socket room.
class BeautyPageant : public Component {
public:
    // Shared by the pageant's panels for the run; the server's answers overwrite them.
    static inline int PriceEnergyForJudging = 2;
    static inline int RewardPassForJudging = 2;
    static inline int PricePassForCompeting = 1;
    static inline int PassesLimit = 99;
    static inline int JudgingSearchAttemptsMaxCount = 3;
    static inline float JudgingSearchAttemptsInterval = 7.0f;

    // Buttons.
    void OnPressCompete();
    void OnPressJudge();
    void OnPressOpenScroller();
    void OnPressWardrobe();
    void OnPressBeautySalon();
    void OnPressAddEnergy();
    void OnClickOpenTalents();

    // What the panels call.
    void RefreshSceneData();
    void UpdateNotifications();
    void GetBeautyPageantData();
    void GetBeautyPageantLogs();
    void SetTheme(const std::optional<BeautyPageantThemeData>& themeData);
    void CompeteRequest();
    void UpdatePageantData();
    /// Watches for the pageant energy's next refill at that moment of the real-time clock.
    void SetTimer(double timeToNextUpdate);
    /// The history's rows read from an answer: the active duels, then the finished ones.
    static std::vector<BeautyPageantDataPtr> ReadDuels(const Json& answer);

    // The tutorial sets these.
    bool IsTutorialActive = false;
    bool IsSocketConnectionEnabled = true;
    bool IsJudgingAnonymous = true;

    /// A compete is under way. Like the panels' flags of their requests, it falls however the request ends, so that a
    /// lost connection leaves no button dead.
    bool isWaiting = false;
    bool isLoadingData = false;
    bool areLogsLoading = false;
    bool hasMoreDuelLogs = false;
    bool isSocketConnected = false;
    int duelLogsPage = 1;
    std::string pageantSocketRoom;
    int unclaimedRewardsAmount = 0;
    int unclaimedKeysRewardsAmount = 0;
    int unclaimedRewardsCount = 0;

    PIECE(BeautyPageantJudge, panelJudge);
    PIECE(BeautyPageantScrollerPanel, panelScroller);
    PIECE(Node, goThemeContainer);
    PIECE(Label, txtThemeInfo);
    // What the pageant's introduction points at.
    PIECE(Node, rectJudgeButton);
    PIECE(Node, rectJudgingTarget);
    PIECE(Node, rectJudgeAgain);
    PIECE(Node, rectBackFromJudging);
    PIECE(Node, rectPasses);
    PIECE(Node, rectLadyHead);
    PIECE(Node, rectCompeteButton);
    PIECE(Node, rectScrollerButton);

private:
    void OnCreate() override;
    void OnStarted() override;
    void OnDisable() override;
    void OnGetBeautyPageantDataDone(const Json& answer);
    void OnGetBeautyPageantLogsDone(const Json& answer);
    void OnCompeteRequestDone(const Json& answer);
    void OnUpdatePageantDataRequestDone(const Json& answer);
    void ReadTunables(const Json& answer);
    void ReadUnclaimedRewards(const Json& answer);
    void ReadPromotion(const Json& answer);
    void JoinPageantSocketRoom(const std::string& room, const Json& eventsList);
    void OnPageantSocketEvent(const Json& payload);
    void ManageSocketDuel(const Json& data);
    Routine UpdateTimerRoutine(double nextUpdateTime);
    Routine UpdateThemeTimer(int seconds);

    PIECE(Label, txtPassAmount);
    PIECE(Label, txtPriceAmountJudge);
    PIECE(Label, txtPriceAmountJudgeAgain);
    PIECE(Label, txtPriceAmountCompete);
    PIECE(Label, txtPriceAmountCompeteAgain);
    PIECE(BasicModelController, ladyModelController);
    PIECE(Node, goNotification);
    PIECE(PulseEffect, pulseNotification);
    PIECE(Label, txtNotificationCount);
    PIECE(Label, txtTheme);
    PIECE(Label, txtThemeTimeLeft);
    PIECE(Node, goThemeThumbnailContainer);
    PIECES(Node, goPromoLabels);
    PIECE(Button, btnJudge);
    PIECE(Button, btnCompete);
    PIECE(Button, btnScroller);
    PIECE(Button, btnWardrobe);
    PIECE(Button, btnBeautySalon);
    PIECE(Button, btnAddEnergy);
    PIECE(Button, btnTalents);
    PROPERTY(std::string, audioAmbient, "Sounds/Ambient");

    RoutineHandle themeCountdown;
    /// The energy deadline already asked about, so that an answer that leaves it as it was asks no more.
    double askedDeadline = 0;
    /// The data answer has been read once; a later one (at the theme's end) replaces the history.
    bool hasReadData = false;
};

} // namespace velmora

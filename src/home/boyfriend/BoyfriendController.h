#pragma once

#include <optional>

#include "home/boyfriend/actions/BonusTransitions.h"
#include "home/boyfriend/actions/BoyfriendActions.h"
#include "home/boyfriend/popups/EngagementController.h"
#include "home/boyfriend/popups/GiftInfo.h"
#include "home/boyfriend/popups/HappinessInfo.h"
#include "home/boyfriend/popups/RewardsInfo.h"
#include "home/boyfriend/views/BoyfriendInfo.h"
#include "home/boyfriend/views/FianceInfo.h"
#include "home/screen/CompanionPanel.h"
#include "ui_kit/animators/Transitions.h"
#include "ui_kit/dialogs/RenamePopupController.h"

namespace velmora {

/// The boyfriend's panel over the home screen. It shows what the server says of him, and sends the player's choices.
class BoyfriendController : public CompanionPanel {
public:
    /// Fades in with what it has when that is recent, and else once it has loaded him again.
    void Populate() override;

    PIECE(BoyfriendActions, lowerActionsPanelController);

private:
    void OnCreate() override;
    void ConnectActions();
    void ConnectNavigation();

    void GetBoyfriendData();
    void OnGetBoyfriendDataDone(const Json& answer);
    void UpdateCurrentInfoPanel();
    void ShowCanvas();

    /// `onFinishAction` runs when the action has succeeded.
    void BoyfriendActionRequest(const BoyfriendActionData& action, const Action& onFinishAction);
    void OnBoyfriendActionRequestComplete(const Json& answer, const Action& onFinishAction);
    void ShowEngagementPopup();
    void BreakUpWithBoyfriend();

    void OnPressRenameBuy(const std::string& name);
    void SendRenameRequest(const std::string& name);
    void OnRenameRequestDone(const Json& answer);

    PIECE(Label, txtName);
    PIECE(BoyfriendMeter, happinessMeter);
    PIECE(BoyfriendInfo, boyfriendPanelController);
    PIECE(FianceInfo, fiancePanelController);
    PIECE(BonusTransitions, bonusTransitions);
    PIECE(RenamePopupController, renamePopupController);
    PIECE(HappinessInfo, happinesInfo);
    PIECE(GiftInfo, giftInfo);
    PIECE(RewardsInfo, rewardsInfo);
    PIECE(Button, btnBack);
    PIECE(Button, btnRename);
    PIECE(Button, btnHappinessInfo);
    PIECE(Button, btnGiftInfo);
    PIECE(Button, btnComplete);
    PIECE(Button, btnHisWardrobe);
    PIECE(Button, btnHisStore);
    PIECE(Button, btnHisSalon);
    Ref<EngagementController> engagementController;

    BoyfriendData currentBoyfriend;
    BoyfriendActionMap currentActions;
    /// The moment of the last load.
    std::optional<double> lastUpdate;
    Transitions transitions;
    /// An action or the break-up awaits its answer.
    TapGuard isLoading;
    TapGuard isRenaming;
};

} // namespace velmora

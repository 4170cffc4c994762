#pragma once

#include <string>

#include "base/Json.h"
#include "core/net/TapGuard.h"
#include "core/views/DynamicTexturesHandler.h"
#include "engine/ui/Label.h"
#include "events/model/EventGameFrame.h"
#include "ui_kit/panels/PopupController.h"
#include "ui_kit/prices/SpendingPrompt.h"
#include "ui_kit/rewards/RewardsDrawer.h"
#include "ui_kit/thumbs/EventItemThumbView.h"
#include "ui_kit/tooltips/TooltipController.h"

namespace velmora {

class EventDiceBuyExtraPopup;
class EventDiceCaveInfoPopup;
class EventDiceCaveInfoView;
class EventDiceCavePathController;
class EventDiceMainPathController;
class EventDiceRoller;

/// The scene "EventDice" of the events of the type "dice2": a race along a board of tiles, thrown by a die, with
/// caves of chests beside the way. The server decides every throw; the scene shows the face, walks the pawn and keeps
/// the counters. Its die, boards and popups reach it through `instance`.
class EventDice : public Component {
public:
    static constexpr char eventType[] = "dice2";
    static inline Ref<EventDice> instance;
    static inline std::string eventId;

    /// A reward of the final-reward grid.
    static EventItemThumbData ParseThumbData(const Json& reward);
    /// The text of a refused move: each line of "floatingTexts"."stage", followed by a space.
    static std::string BlockedMoveText(const Json& answer);

    void GetStageData(bool holdsGuard = false);
    void RollDiceRequest(int roll_value, bool is_lucky);
    void EnterCave(const std::string& caveId);
    void ExitCave();
    void ResetCave();
    void OnClickBuyExtra();
    void OnClickGoToCave(EventDiceCaveInfoView* caveInfoView);
    void OnCaveChestClicked(Node* tile, const std::string& tileIndex);
    void ShowFinalRewardPopup();
    void HideFinalRewardPopup();
    void ItemHasBeenWon(const std::string& stage, const std::string& itemId);
    void ItemHasBeenWon(const std::string& stage, const std::string& itemId, const std::string& itemColor);
    void OnClickCaveInfoPopupReward(const EventItemThumbView& thumbView) { OpenPreviewPopup(thumbView); }
    void OpenPreviewPopup(const EventItemThumbView& thumbView);
    void UpdateNftCounter(const Json& args);

    /// The answer's "stage" while she is in a cave; empty on the main board.
    std::string currentStage;
    bool isInCave = false;
    int luckyDicesLeft = 0;
    int luckyThrowPrice = 0;
    bool hasNFTs = false;
    int availableNFTs = 0;
    TapGuard isButtonClicked;
    /// Her "don't ask again" of the diamonds' question and the emeralds' panel, for this visit.
    SpendingPrompt spendingPrompt;
    EventGameFrame frame;

    PIECE(EventDiceRoller, eventDiceRoller);
    PIECE(EventDiceMainPathController, mainPathController);
    PIECE(EventDiceCavePathController, cavePathController);
    PIECE(EventDiceBuyExtraPopup, buyExtraPopup);
    PIECE(EventDiceCaveInfoPopup, caveInfoPopup);
    PIECE(Label, txtFreeThrowsAmount);

private:
    void OnCreate() override;
    void OnStarted() override;
    void OnDisable() override;
    void OnDetach() override;

    void OnArtLoaded();
    void GetPrices();
    void OnEventDiceGetDataDone(const Json& answer);
    void ShowBoard(const Json& answer);
    void ShowCounters(const Json& answer);
    void ShowFinalRewards(const Json& finalRewards);
    void OnGetPricesDone(const Json& answer);
    void OnRollDiceDone(const Json& answer, bool isLucky, int luckyDicesBefore);
    bool OnRollRefused(const Json& answer);
    void ShowLuckyPrice();
    void BuyExtraConfirmed(int packageAmount);
    void BuyEventCurrencyRequestDone(const Json& answer);
    void OnEnterCaveDone(const Json& answer);
    void SendExitCave();
    void OnExitCaveDone(const Json& answer);
    void OnResetCaveDone(const Json& answer);

    PIECE(DynamicTexturesHandler, dynamicTexturesHandler);
    PIECE(Label, priceOfLuckyDiceText);
    PIECE(Label, txtNFTsLeft);
    PIECE(Label, txtStepsToNextStage);
    PIECE(Label, txtStepsToNextStageLabel);
    PIECE(Label, txtCurrentStage);
    PIECE(Label, txtHelpPopupFreeMovesDescription);
    /// The event's final rewards, the first of which a cave may win.
    PIECE(RewardsDrawer, finalRewardsDrawer);
    PIECE(PopupController, finalRewardPopup);
    PIECE(Node, gridPopupFinalRewardContainer);
    PIECE(EventItemThumbView, finalRewardPopupThumb);
    PIECE(TooltipController, tooltip);
    PIECE(Node, mainBoard);
    PIECE(Node, caveBoard);
    PIECE(Node, mainBoardBar);
    PIECE(Node, caveBoardBar);
    PIECE(Button, btnExitCave);
    PIECE(Button, btnResetCave);
    PIECE(Button, btnCaveInfo);
    PIECE(Button, btnFindPlayer);
    PIECE(Button, btnHelp);
    PIECE(PopupController, helpPopup);
    PIECE(Button, btnCloseFinalReward);
    PIECE(Button, btnExitFromExitPopup);
    PIECE(Node, tokensRow);
    PIECE(Node, stepsRow);
    std::vector<Ref<EventItemThumbView>> finalRewardThumbs;
    bool listensForTokens = false;
};

} // namespace velmora

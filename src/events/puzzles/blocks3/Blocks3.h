#pragma once

#include <string>

#include "core/net/TapGuard.h"
#include "core/views/DynamicTexturesHandler.h"
#include "events/model/EventGameFrame.h"
#include "events/puzzles/BlockPuzzleBoard.h"
#include "events/puzzles/EventLevelsAndLivesBuyExtraPopup.h"
#include "events/puzzles/EventLevelsAndLivesRewardPopup.h"
#include "events/puzzles/blocks3/EventBlocks3WheelPopup.h"
#include "notices/preview/EventReviewPopupController.h"
#include "ui_kit/prices/SpendingPrompt.h"
#include "ui_kit/rewards/RewardsDrawer.h"

namespace velmora {

/// The scene "EventBlocks3": a wheel of ten zones picks the next block puzzle; when all are done its final reward is
/// claimed from the wheel.
class Blocks3 : public Component {
public:
    static constexpr char eventType[] = "blocks3";
    static inline std::string eventId;
    static inline Ref<Blocks3> instance;

    void LoadZone();
    void OnExitZoneClick();
    void OnClickReloadData();
    void OpenBuyPopup(ResourceLevelAndLives resource);

    TapGuard isButtonClicked;
    /// Diamonds are asked about until she says not to during this visit.
    SpendingPrompt spendingPrompt;
    EventGameFrame frame;

    PIECE(BlockPuzzleBoard, board);
    PIECE(EventBlocks3WheelPopup, wheelPopup);
    PIECE(EventLevelsAndLivesBuyExtraPopup, buyPopup);

private:
    void OnCreate() override;
    void OnStarted() override;
    void OnDetach() override;

    void OnLoadedZone(const Json& answer);
    void OnZoneAnswer(const Json& answer);
    void OnPricesAnswer(const Json& answer);
    void Buy(ResourceLevelAndLives resource, EventBlocks3Price package);
    void OnTapAnswered(const Json& answer, std::deque<Ref<EventItemThumbView>> won);
    void OnClickRewardThumb(const Ref<EventItemThumbView>& thumb);

    PIECE(DynamicTexturesHandler, art);
    PIECE(Node, stage);
    PIECE(RewardsDrawer, rewardsDrawer);
    PIECE(EventLevelsAndLivesRewardPopup, rewardPopup);
    PIECE(PopupController, endOfLevelPopup);
    PIECE(Button, btnEndOfLevelOk);
    PIECE(EventReviewPopupController, reviewPopup);
    PIECE(Button, btnExitZone);
    PIECE(Button, btnReload);
};

} // namespace velmora

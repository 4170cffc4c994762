/*
 * Holds the state that the step's requests, views and countdown share. The server's answers fill
 * the price, the seconds and the squares; boardData is replaced with each board, while boardViews
 * is kept and matched to it by index. Presses come in through the public methods, and the private
 * ones send the requests and draw what comes back.
 */
#pragma once

#include <string>
#include <vector>

#include "base/OrderedMap.h"
#include "party/planning/PartyPlanningStepPanel.h"
#include "party/planning/games/photographer/BoardElementView.h"
#include "party/planning/games/photographer/PhotographerBoard.h"
#include "party/planning/games/search/SearchCandidateCell.h"
#include "ui_kit/panels/PopupController.h"
#include "ui_kit/prices/SpendingPrompt.h"
#include "ui_kit/thumbs/PictureView.h"
#include "ui_kit/timers/Timer.h"

namespace velmora {

/// The photographer's step: she hires one of three photographers for emeralds, then turns the squares of that
/// photographer's board, each paying its reward. The server decides the squares, the prices, the restarts and when
/// the step is done; a board restarts by itself after its time, or at once for diamonds.
class PartyPlanningStepHirePhotographer : public PartyPlanningStepPanel {
public:
    static constexpr const char* PhotographerImagePath = "img/layout/party-center/photo{0}.png";
    static constexpr int HirePhotographerPrice = 100;
    // One half of a square's turn; TurnView() uses it twice, 0.3 seconds in all.
    static constexpr float duration = 0.15f;

    void OnPressHireButton(Node* cell);
    void OnPressBoardElement(BoardElementView* view);
    void OnPressResetNowButton();
    void OnPressRewardInfoButton();
    void OnPressCloseRewardInfoButton();
    void OnPressMoreInfo();

    // Key to whether the server listed that photographer as completed; the key also fills the
    // picture path and the name's translation tag.
    OrderedMap<std::string, bool> photographers{{"1", false}, {"2", false}, {"3", false}};
    std::string activePhotographer = "false";
    // "free", "emeralds" or "credits" as the server names it, or empty when the last board came
    // without a price.
    std::string openBoardPriceType;
    int openBoardPriceAmount = 0;
    int resetBoardPriceAmount = 0;
    // Follows the countdown tick by tick, so the restart rule sees the time left and not the time
    // first sent.
    int resetBoardSeconds = 0;
    std::vector<BoardElementData> boardData;
    // May be longer than boardData: views are added, not removed, and a Ref in it may be empty.
    std::vector<Ref<BoardElementView>> boardViews;
    std::vector<RewardItemData> rewardDataList;

protected:
    void OnCreate() override;
    void OnEnable() override;
    void OnGetStepDataDone(const Json& answer) override;

private:
    void UpdateHireGrid(const Json& data);
    void SelectPhotographerRequest(const std::string& key);
    void UpdateBoardData(const Json& data);
    void UpdateBoardViews();
    void TurnView(BoardElementView& view, const BoardElementData& square);
    void SetView(BoardElementView& view, const BoardElementData& square);
    void OpenSquareRequest(Ref<BoardElementView> view);
    void OnOpenSquareRequestDone(const Json& answer, Ref<BoardElementView> view);
    void PlayReward(BoardElementView& view);
    void ResetBoardRequest();
    void GetBoardsRequest();
    void OnGetBoardsRequestDone(const Json& answer);
    void StartCountdown();
    void OnCountdownTick(int secondsLeft);
    /// Success is any answer but "status" "0", whose "message" shows.
    static bool IsDone(const Json& answer);

    PIECE(Group, cgHireContent);
    PIECE(Node, trHireParent);
    PIECE(SearchCandidateCell, goPhotographerButtonTemplate);
    PIECE(Group, cgBoardContent);
    PIECE(Node, trBoardParent);
    PIECE(BoardElementView, boardViewTemplate);
    PIECE(Button, btnReset);
    PIECE(Label, txtResetPrice);
    PIECE(Timer, txtResetTimer);
    PIECES(PictureView, rawImgSelectedPhotographer);
    PIECE(Label, txtSelectedPhotographer);
    PIECE(PopupController, popupRewardInfo);
    PIECE(Label, txtRewardInfoCompletion);
    PIECES(Node, goSpecialItemsTemplates);
    // Matched by index to goSpecialItemsTemplates and to the entries of the server's "rewards".
    PIECES(Node, goSpecialItemsHighlights);
    PIECE(Node, goInfoItemTemplate);
    PIECE(Node, goRewardTargetTemplate);
    PIECE(Button, btnRewardInfo);
    PIECE(Button, btnCloseRewardInfo);
    PIECE(Button, btnMoreInfo);

    SpendingPrompt spending;
};

} // namespace velmora

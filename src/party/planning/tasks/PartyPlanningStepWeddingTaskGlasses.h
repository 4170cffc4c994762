#pragma once

#include <limits>
#include <map>
#include <optional>
#include <string>
#include <vector>

#include "engine/ui/controls/Button.h"
#include "engine/ui/layout/Grid.h"
#include "party/planning/tasks/PartyPlanningWeddingTask.h"
#include "ui_kit/prices/SpendingPrompt.h"
#include "ui_kit/thumbs/PictureView.h"

namespace velmora {

/// The glasses task: a sliding puzzle of the banquet's picture, with one empty place. A move is free once the wait
/// since the last is over; before that it costs what the server asks. When the server says the task is finished,
/// the pieces stay where they are and the reward can be claimed.
class PartyPlanningStepWeddingTaskGlasses : public PartyPlanningWeddingTask {
public:
    static constexpr const char* PreviewIconImage = "img/layout/party-center/weddings/st21-3/preview.jpg";
    static constexpr const char* PuzzleTextureImage = "img/layout/party-center/weddings/st21-3/bg.jpg";
    static constexpr int DefaultBlocksPerRow = 5;

    /// The arrangement of a puzzle answer: its pieces row after row and the length of a row. A map that is missing,
    /// has no rows or has an empty row is the solved board of five by five.
    struct Arrangement {
        std::vector<std::string> puzzleData;
        int blocksPerRow = DefaultBlocksPerRow;
    };
    static Arrangement ReadPiecesMap(const Json& answer);
    /// Each piece's part of a picture of that size, in picture units from its bottom left: "1" is the top left.
    static std::map<std::string, Rect> CutPicture(Vec2 pictureSize, int blocksPerRow);
    /// Whether a paid move in that currency asks her first: only diamonds do.
    static bool AsksDiamondsConfirmation(const std::string& currency);
    /// A price answer: the price as a JSON text, or {"currency", "price"}.
    static void ReadPrice(const Json& answer, std::string& currency, int& price);

    /// How far a piece next to the empty place may be from it.
    float MaxDistance();

    void OnPressBoardElement(Node* piece);
    void OnPressMoreInfo();
    void OnPressGetRewardButton();

    std::vector<std::string> puzzleData;
    int blocksPerRow = DefaultBlocksPerRow;
    SpritePtr backgroundTexture;
    std::map<std::string, Rect> uvRects;
    std::map<std::string, Ref<Node>> puzzlePanels;
    Ref<Node> emptyPanel;
    float maxDistance = std::numeric_limits<float>::max();
    std::optional<std::string> status;
    std::string moveCurrency = "3";
    int movePrice = 0;
    SpendingPrompt spending;

private:
    void OnCreate() override;
    void OnStarted() override;
    void OnEnable() override;
    void OnRectResized() override { maxDistance = std::numeric_limits<float>::max(); }
    void OnTaskAnswer(const Json& answer) override;

    /// The task without a moved piece: after a countdown, a claimed reward or at a showing.
    void GetTaskData() override { GetTaskData(Ref<Node>{}); }
    void GetTaskData(Ref<Node> piece);
    void GetPuzzleData(Ref<Node> piece);
    void OnGetPuzzleDataDone(Ref<Node> piece, const Json& answer);
    void OnBackgroundTextureDone(const SpritePtr& picture);
    void SetMoveStatus(int timeLeft);
    void GetPaidMovePrice();
    void MovePuzzleRequest(Ref<Node> piece, bool isPaid);
    void OnMovePuzzleRequestDone(Ref<Node> piece, const Json& answer);
    void UpdatePuzzle();
    void UpdatePuzzlePrices();
    void AnimateMovement(Node& piece);
    bool IsNextToEmpty(const Node& piece);

    PIECE(PictureView, rawImgIcon);
    PIECE(Node, rectBoard);
    PIECE(Grid, gridBoard);
    PIECE(Button, pieceTemplate);
    PIECE(Label, txtTimer);
    PIECE(Node, goTimerContainer);
    PIECE(Button, goGetRewardButton);
    PIECE(Button, btnMoreInfo);
    PIECE(Label, txtTitle);
    PIECE(Label, txtTimerNextMove);
    PIECE(Label, txtGetRewardButton);
};

} // namespace velmora

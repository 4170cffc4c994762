/*
 * Runs a sliding puzzle: a piece beside the empty field moves into it, free or for a price while
 * the wait lasts. The task answer gives the status and the wait, and sets off separate requests
 * for the arrangement and, during a wait, for the price. The first arrangement fetches the
 * picture, cuts it and builds the pieces; later ones only reorder them. As price and arrangement
 * may arrive in either order, both paths end in UpdatePuzzlePrices. After a move the round starts
 * again from the task, taking the moved piece along for its flight.
 */
#include "party/planning/tasks/PartyPlanningStepWeddingTaskGlasses.h"

#include <algorithm>

#include "base/Strings.h"
#include "core/net/Answers.h"
#include "core/net/WebCom.h"
#include "core/text/Translation.h"
#include "core/views/ViewUtilities.h"
#include "engine/ui/graphics/Group.h"
#include "engine/ui/graphics/Image.h"
#include "engine/ui/layout/Layout.h"
#include "party/planning/views/CurrencyPriceView.h"
#include "shell/GUIManager.h"

namespace velmora {

REGISTER_COMPONENT(PartyPlanningStepWeddingTaskGlasses);

namespace {

// The id of the empty field, in the arrangement as well as in uvRects and puzzlePanels.
const std::string kEmpty = "0";

// Takes a list as it is and parses a text that holds one. ReadPiecesMap applies it to the map and
// again to its rows, so either level may come as text.
Json ListOf(const Json& value) {
    return value.IsList() ? value : Json::Parse(value.Text());
}

} // namespace

// Reading the puzzle

PartyPlanningStepWeddingTaskGlasses::Arrangement PartyPlanningStepWeddingTaskGlasses::ReadPiecesMap(
    const Json& answer) {
    // Rows are laid end to end: [[1,2],[3,0]] gives the ids 1, 2, 3, 0 and a row length of 2.
    Arrangement read;
    if (answer.Has("piecesMap")) {
        const Json rows = ListOf(answer["piecesMap"]);
        const bool hasRows = rows.IsList() && rows.Size() > 0 &&
                             std::ranges::all_of(rows.Items(), [](const Json& row) { return ListOf(row).Size() > 0; });
        // A map without rows, or with an empty one, has no row length to cut the picture by.
        if (hasRows) {
            for (const Json& row : rows.Items())
                for (const Json& id : ListOf(row).Items()) read.puzzleData.push_back(id.Text());
            read.blocksPerRow = static_cast<int>(ListOf(rows.Items().front()).Size());
            return read;
        }
    }
    // Without a usable map the pieces stand in order with the empty field last; a row length of 3
    // would give 1 to 8 and then "0".
    for (int id = 1; id < DefaultBlocksPerRow * DefaultBlocksPerRow; ++id)
        read.puzzleData.push_back(std::to_string(id));
    read.puzzleData.push_back(kEmpty);
    return read;
}

std::map<std::string, Rect> PartyPlanningStepWeddingTaskGlasses::CutPicture(Vec2 size, int blocksPerRow) {
    // The empty field has its entry even when nothing can be cut. A map of one entry therefore
    // means "no picture", which is what UpdatePuzzle tests.
    std::map<std::string, Rect> cut{{kEmpty, Rect{}}};
    if (blocksPerRow <= 0 || size.x <= 0 || size.y <= 0) return cut;
    // Pieces are square, measured by the shorter side with the fraction dropped: 620 by 500 at 3
    // per row gives 166, and what is left over at the edges is not shown.
    const int side = static_cast<int>(std::min(size.x, size.y)) / blocksPerRow;
    int id = 1;
    // Ids run row by row from the highest y down. For 600 by 600 at 3 per row, id 1 starts at (0,
    // 0.67) and id 9 at (0.67, 0), as fractions of the picture.
    for (int row = blocksPerRow - 1; row >= 0; --row) {
        for (int column = 0; column < blocksPerRow; ++column) {
            cut[std::to_string(id++)] =
                Rect::FromSize({side * column / size.x, side * row / size.y}, {side / size.x, side / size.y});
        }
    }
    return cut;
}

bool PartyPlanningStepWeddingTaskGlasses::AsksDiamondsConfirmation(const std::string& currency) {
    const std::string code = ToLower(currency);
    return code == "3" || code == "diamond" || code == "diamonds";
}

void PartyPlanningStepWeddingTaskGlasses::ReadPrice(const Json& answer, std::string& currency, int& price) {
    // An object changes only the fields that it has. Any other answer is the bare price and leaves
    // the currency alone: "25" sets 25, and a text that is no number sets 0, which shows no price.
    if (answer.IsObject()) {
        if (answer.Has("currency")) currency = answer["currency"].Text();
        if (answer.Has("price")) price = ParseInt(answer["price"].Text()).value_or(0);
        return;
    }
    price = ParseInt(answer.Text()).value_or(0);
}

// The step

void PartyPlanningStepWeddingTaskGlasses::OnCreate() {
    pieceTemplate->SetActive(false);
    goGetRewardButton->onClick.Connect(this, &PartyPlanningStepWeddingTaskGlasses::OnPressGetRewardButton);
    btnMoreInfo->onClick.Connect(this, &PartyPlanningStepWeddingTaskGlasses::OnPressMoreInfo);
}

void PartyPlanningStepWeddingTaskGlasses::OnStarted() {
    PartyPlanningStepPanel::OnStarted();
    Translation::SetTextByTag(txtTitle, "planning_bridesmaids_glasses_title");
    Translation::SetTextByTag(txtTimerNextMove, "planning_bridesmaids_glasses_nextmovein");
    Translation::SetTextByTag(txtGetRewardButton, "planning_bridesmaids_tasks_getreward");
    rawImgIcon->Load(PreviewIconImage);
}

void PartyPlanningStepWeddingTaskGlasses::OnEnable() {
    PartyPlanningStepPanel::OnEnable();
    GetTaskData({});
}

// The task travels with the moved piece, so that the puzzle's answer can show its move.
void PartyPlanningStepWeddingTaskGlasses::GetTaskData(Ref<Node> piece) {
    WebCom::instance->Request(
        this, "party/planning/bridesmaids/get/task", TaskFields(),
        [this, piece](const Json& answer) {
            // Sent before the task is read, and also for an answer that OnTaskAnswer drops, since
            // it is the puzzle's answer that fades the panel in.
            GetPuzzleData(piece);
            OnTaskAnswer(answer);
        },
        Loading());
}

void PartyPlanningStepWeddingTaskGlasses::OnTaskAnswer(const Json& answer) {
    if (!answer.IsObject()) return;
    currentTaskData = {};
    currentTaskData.Parse(answer["task"]);
    goGetRewardButton->node->SetActive(currentTaskData.status == "2" && currentTaskData.isRewardAvailable());
    const std::string newStatus = answer["task"]["status"].Text();
    // Completion is announced only for a change seen by this panel. On the first answer status is
    // still unset, so a task that was already at "2" announces nothing.
    if (status && *status != "2" && newStatus == "2") InvokeStepCompleteAction();
    status = newStatus;
    SetMoveStatus(ParseInt(answer["task"]["data"]["time_left"].Text()).value_or(0));
}

void PartyPlanningStepWeddingTaskGlasses::SetMoveStatus(int timeLeft) {
    // The old price ends with the old wait; until GetPaidMovePrice answers, UpdatePuzzlePrices
    // shows none.
    movePrice = 0;
    goTimerContainer->SetActive(timeLeft >= 1);
    if (timeLeft < 1) {
        StopCountdown();
        return UpdatePuzzlePrices();
    }
    StartCountdown(txtTimer.Get(), timeLeft);
    GetPaidMovePrice();
}

void PartyPlanningStepWeddingTaskGlasses::GetPaidMovePrice() {
    WebCom::instance->Request(
        this, "party/planning/bridesmaids/puzzle/paid/move/price", TaskFields(),
        [this](const Json& answer) {
            ReadPrice(answer, moveCurrency, movePrice);
            UpdatePuzzlePrices();
        },
        Loading());
}

void PartyPlanningStepWeddingTaskGlasses::GetPuzzleData(Ref<Node> piece) {
    WebCom::instance->Request(
        this, "party/planning/bridesmaids/puzzle/get", TaskFields({}, false),
        [this, piece](const Json& answer) { OnGetPuzzleDataDone(piece, answer); }, Loading());
}

void PartyPlanningStepWeddingTaskGlasses::OnGetPuzzleDataDone(Ref<Node> piece, const Json& answer) {
    FadeInPanel();
    if (!answer.IsObject()) return;
    Arrangement arrangement = ReadPiecesMap(answer);
    puzzleData = std::move(arrangement.puzzleData);
    // uvRects gets its first entry with the first readable answer, so a filled map marks a later
    // one.
    if (!uvRects.empty()) {
        // Must come before UpdatePuzzle: the flight reads the positions of the piece and the empty
        // field, which the new order changes.
        if (piece) AnimateMovement(*piece);
        UpdatePuzzle();
        return UpdatePuzzlePrices();
    }
    // The picture is cut once, by the first answer's row length.
    blocksPerRow = arrangement.blocksPerRow;
    // This entry also keeps another puzzle answer from requesting the picture again while it is
    // still loading.
    uvRects[kEmpty] = Rect{};
    WebCom::instance->TextureRequest(this, PuzzleTextureImage,
                                     &PartyPlanningStepWeddingTaskGlasses::OnBackgroundTextureDone, Loading());
}

void PartyPlanningStepWeddingTaskGlasses::OnBackgroundTextureDone(const SpritePtr& picture) {
    backgroundTexture = picture;
    // Without a picture the map keeps its single entry, and no board is built.
    if (picture) uvRects = CutPicture(picture->Size(), blocksPerRow);
    UpdatePuzzle();
    UpdatePuzzlePrices();
}

// The board

void PartyPlanningStepWeddingTaskGlasses::UpdatePuzzle() {
    if (!puzzlePanels.empty()) {
        // The pieces already exist, so only their order under the board changes and the grid
        // places them by it. An id without a piece is passed over.
        for (size_t index = 0; index < puzzleData.size(); ++index)
            if (const auto found = puzzlePanels.find(puzzleData[index]); found != puzzlePanels.end() && found->second)
                found->second->SetSiblingIndex(static_cast<int>(index));
        return;
    }
    if (uvRects.size() <= 1 || !backgroundTexture) return;
    const Vec2 board = rectBoard->Size();
    gridBoard->SetColumns(blocksPerRow);
    // Taking the spacing off the cell makes the step from one cell to the next equal across and
    // down: a board 600 wide at 3 per row steps by 200 both ways. MaxDistance relies on that.
    gridBoard->SetCellSize(
        {board.x / blocksPerRow - gridBoard->Spacing().x, board.x / blocksPerRow - gridBoard->Spacing().y});
    for (const std::string& id : puzzleData) {
        Button* piece = Utilities::AddChild(rectBoard.Get(), pieceTemplate);
        piece->node->name = id;
        Image* picture = piece->node->Get<Image>();
        if (picture && uvRects.contains(id)) {
            picture->SetSprite(backgroundTexture);
            picture->SetUvRect(uvRects[id]);
        }
        const Ref<Node> ref(piece->node);
        piece->onClick.Connect(this, [this, ref] {
            if (ref) OnPressBoardElement(ref.Get());
        });
        puzzlePanels[id] = ref;
        if (id != kEmpty) continue;
        // The empty field is a piece like the others, so that it holds its cell in the grid, but
        // it is transparent and can't be pressed.
        emptyPanel = ref;
        if (picture) picture->SetColor(Color::FromBytes(255, 255, 255, 0));
        piece->SetInteractable(false);
    }
    // The largest float stands for "not measured yet"; MaxDistance replaces it when first needed.
    maxDistance = std::numeric_limits<float>::max();
}

float PartyPlanningStepWeddingTaskGlasses::MaxDistance() {
    if (maxDistance != std::numeric_limits<float>::max() || !emptyPanel) return maxDistance;
    // The grid must have placed the pieces before their distances mean anything.
    Layout::Rebuild(*rectBoard);
    float nearest = std::numeric_limits<float>::max();
    for (const auto& [id, piece] : puzzlePanels)
        if (piece && piece != emptyPanel)
            nearest = std::min(nearest, Distance(piece->LocalPosition(), emptyPanel->LocalPosition()));
    // The nearest piece is a side neighbour, and the small margin absorbs rounding. With steps of
    // 200 the bound is 200.01, which shuts out a diagonal neighbour at about 283.
    maxDistance = nearest + 0.01f;
    return maxDistance;
}

bool PartyPlanningStepWeddingTaskGlasses::IsNextToEmpty(const Node& piece) {
    return emptyPanel && Distance(piece.LocalPosition(), emptyPanel->LocalPosition()) < MaxDistance();
}

void PartyPlanningStepWeddingTaskGlasses::UpdatePuzzlePrices() {
    if (puzzlePanels.empty()) return;
    // The order may just have changed, and IsNextToEmpty compares positions, so the layout is
    // brought up to date first.
    Layout::Rebuild(*rectBoard);
    for (const auto& [id, piece] : puzzlePanels) {
        if (!piece || piece == emptyPanel || piece->ChildCount() == 0) continue;
        const bool shows = movePrice >= 1 && IsNextToEmpty(*piece);
        // A piece's first child is its price view; OnPressBoardElement reads from its visibility
        // whether the move is paid.
        Node* priceView = piece->Child(0);
        priceView->SetActive(shows);
        if (shows)
            if (CurrencyPriceView* view = priceView->Get<CurrencyPriceView>()) view->Set(moveCurrency, movePrice);
    }
}

// A move

void PartyPlanningStepWeddingTaskGlasses::OnPressBoardElement(Node* piece) {
    if (IsLoading() || !piece) return;
    if (status == "2") return GUIManager::instance->ShowErrorPopup(Translate("step_already_finished"));
    if (!IsNextToEmpty(*piece)) return;
    const Ref<Node> ref(piece);
    // A visible price makes the move paid, so the request agrees with what the piece showed when
    // she pressed it.
    const bool isPaid = piece->ChildCount() > 0 && piece->Child(0)->IsActive();
    if (!isPaid) return MovePuzzleRequest(ref, false);
    // Her means are checked before the confirmation, so she isn't asked to confirm a price that
    // this check turns down.
    if (!GUIManager::instance->ValidateSpendingCurrency(moveCurrency, movePrice)) return;
    const Action send{this, [this, ref] { MovePuzzleRequest(ref, true); }};
    if (!AsksDiamondsConfirmation(moveCurrency)) return send();
    spending.ConfirmDiamonds(movePrice, send);
}

void PartyPlanningStepWeddingTaskGlasses::MovePuzzleRequest(Ref<Node> piece, bool isPaid) {
    // The piece may have gone while the confirmation was open.
    if (!piece) return;
    PostFields fields{{"element_id", piece->name}};
    if (isPaid) fields.Add("is_paid", "1");
    WebCom::instance->Request(
        this, "party/planning/bridesmaids/puzzle/move", TaskFields(std::move(fields), false),
        [this, piece](const Json& answer) { OnMovePuzzleRequestDone(piece, answer); }, Loading());
}

void PartyPlanningStepWeddingTaskGlasses::OnMovePuzzleRequestDone(Ref<Node> piece, const Json& answer) {
    if (!answer.IsObject()) return;
    if (answer.Has("status") && answer.Has("message")) {
        if (IsRefusal(answer)) {
            ShowMessage(answer);
        } else {
            NotifyMessage(answer);
        }
    }
    // A paid move may have changed what she owns.
    GUIManager::instance->UpdatePlayerResources();
    GetTaskData(piece);
}

// The piece's copy flies from its old place to the empty one, before the board shows the new arrangement.
void PartyPlanningStepWeddingTaskGlasses::AnimateMovement(Node& piece) {
    if (!emptyPanel) return;
    Node* copy = Utilities::AddChild(node, &piece);
    // The copy hangs on the panel and not in the grid, so it is given the size of a cell here.
    copy->SetSize(emptyPanel->Size());
    if (copy->ChildCount() > 0) copy->Child(0)->SetActive(false);
    if (piece.ChildCount() > 0) piece.Child(0)->SetActive(false);
    // Made transparent only after the copying, so that the copy keeps the picture while the piece
    // itself changes cells unseen.
    if (Image* picture = piece.Get<Image>()) picture->SetColor(Color::FromBytes(255, 255, 255, 0));
    const Ref<Node> moved(&piece);
    const Ref<Node> flying(copy);
    transitions().MoveTransform(flying, piece.WorldPosition(), emptyPanel->WorldPosition(), Transitions::kDuration,
                                {this, [this, moved, flying] {
                                     if (moved) {
                                         // The price is read on landing, for its answer may have
                                         // come during the flight. UpdatePuzzlePrices then hides
                                         // it again unless the piece lies next to the empty field.
                                         if (moved->ChildCount() > 0) moved->Child(0)->SetActive(movePrice > 0);
                                         if (Image* picture = moved->Get<Image>())
                                             picture->SetColor(Color::FromBytes(255, 255, 255, 255));
                                     }
                                     if (flying) flying->Destroy();
                                     UpdatePuzzlePrices();
                                 }});
}

void PartyPlanningStepWeddingTaskGlasses::OnPressMoreInfo() {
    // The card is the icon's grandparent, and null when the icon has no parent.
    Node* card = rawImgIcon->node->Parent() ? rawImgIcon->node->Parent()->Parent() : nullptr;
    InvokeOpenInfoAction(txtTitle->Text(), Translate("planning_bridesmaids_glasses_description"), card);
}

void PartyPlanningStepWeddingTaskGlasses::OnPressGetRewardButton() {
    if (!IsLoading()) ClaimTaskRewardRequest(goGetRewardButton->node, true);
}

} // namespace velmora

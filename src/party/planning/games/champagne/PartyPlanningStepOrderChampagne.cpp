/*
 * Drives a marker along the template's points, one paid move at a time. Step data from the server
 * sets the price, the currency word and the marker's position; a press on the move button goes
 * through payment and then posts that word, and an accepted answer takes the marker one point on.
 * Pictures, step data and moves share one counter, which holds the busy overlay until it is back
 * at 0. Step data is read again on enabling, when the countdown ends, after a "free" move along
 * the path and after the completing move.
 */
#include "party/planning/games/champagne/PartyPlanningStepOrderChampagne.h"

#include <algorithm>

#include "core/net/Answers.h"
#include "core/net/WebCom.h"
#include "core/text/Translation.h"
#include "shell/GUIManager.h"

namespace velmora {

REGISTER_COMPONENT(PartyPlanningStepOrderChampagne);

void PartyPlanningStepOrderChampagne::OnCreate() {
    goButtonMove->onClick.Connect(this, &PartyPlanningStepOrderChampagne::OnPressMove);
}

void PartyPlanningStepOrderChampagne::OnStarted() {
    PartyPlanningStepPanel::OnStarted();
    RequestPicture(UrlBackgroundRepeat, rawImgBackgrounds);
    RequestPicture(UrlDecorationRepeat, rawImgDecorations);
    RequestPicture(UrlTileCorner, rawImgCornerTiles);
    RequestPicture(UrlTileStraight, rawImgStraightTiles);
    txtInfo->SetText(Translate("planning_getchampagne_move_now"));
}

void PartyPlanningStepOrderChampagne::OnEnable() {
    PartyPlanningStepPanel::OnEnable();
    GetStepDataCounted();
}

// The panel first fades in once the pictures and the first step data have all come. The count stops at 0: an answer
// counted twice must not wrap it round and leave the busy overlay up.
void PartyPlanningStepOrderChampagne::LoadingCounter(int value) {
    loadingCounter = std::max(0, value);
    if (loadingCounter != 0 && !IsLoading()) SetLoading(true);
    if (loadingCounter == 0 && IsLoading()) {
        SetLoading(false);
        if (CanvasGroup()->Alpha() == 0) FadeInPanel();
    }
}

// The handler fills the list when the answer comes, long after this call has returned, so a caller
// must pass a member of the panel and not a local list.
void PartyPlanningStepOrderChampagne::RequestPicture(const char* path, std::vector<Ref<Image>>& images) {
    WebCom::instance->TextureRequest(
        this, path,
        [&images](const FrameList& frames) {
            for (const Ref<Image>& image : images) {
                if (!image) continue;
                image->SetSprite(FirstSprite(frames));
                image->SetActive(true);
            }
        },
        Counted());
}

// Each request counts for as long as it is under way, however it ends: an answer that never reaches its handler
// must not leave the busy overlay up.
RequestSettings PartyPlanningStepOrderChampagne::Counted() {
    // Raised before the request leaves, so that even one that ends at once has its own count to
    // take off: 0 becomes 1 here and 0 again in onEnd.
    LoadingCounter(loadingCounter + 1);
    return {.onEnd = {this, [this] { LoadingCounter(loadingCounter - 1); }}};
}

void PartyPlanningStepOrderChampagne::GetStepDataCounted() {
    WebCom::instance->Request(this, "party/planning/get/step/data", {{"step", stepKey}, {"type", PlanningType}},
                              &PartyPlanningStepOrderChampagne::OnStepData, Counted());
}

void PartyPlanningStepOrderChampagne::OnStepData(const Json& answer) {
    // An unreadable answer leaves the last known price, path and marker as they were.
    if (!answer.IsObject()) return;
    isStepCompleted = ReadCompleted(answer);
    const Json& data = answer["data"];
    const Json& promotion = data["promoMove"];
    // Without a promotion object the currency flag and the countdown keep their earlier state; the
    // price and the path below are still read.
    if (promotion.IsObject()) {
        isMoveCostsEmeralds = promotion["status"].Text() == "1";
        timeLeft = isMoveCostsEmeralds ? 0 : promotion.TryGetInt("time_left");
        UpdatePriceDependantComponents();
    }
    const ChampagnePathData read = ChampagnePathData::Parse(data, isStepCompleted);
    movementCurrencyAndPrice = {read.paymentType, read.price};
    txtAmount->SetText(std::to_string(read.price));
    pathData = read.pieces;
    pathIndex = read.position;
    // With 5 pieces, positions 0 to 4 are still on the way and 5 means completed. The completed
    // marker goes to the template's last point, whatever the number of pieces.
    if (pathIndex < static_cast<int>(pathData.size())) return PlaceMarker(pathIndex);
    PlaceMarker(static_cast<int>(path.size()) - 1);
    // These lines come after UpdatePriceDependantComponents because they override it: with a
    // diamond price it has just hidden the text and shown the timer.
    txtInfo->SetText(Translate("planning_getchampagne_info_completed"));
    txtInfo->SetActive(true);
    goTimer->SetActive(false);
    goButtonMove->SetActive(false);
}

void PartyPlanningStepOrderChampagne::PlaceMarker(int index) {
    // Also catches the -1 that a template without points gives for its last index.
    if (index < 0 || index >= static_cast<int>(path.size())) return;
    positionOnPath->SetWorldPosition(path[index]->WorldPosition());
}

void PartyPlanningStepOrderChampagne::UpdatePriceDependantComponents() {
    txtInfo->SetActive(isMoveCostsEmeralds);
    goEmeraldsPriceIcon->SetActive(isMoveCostsEmeralds);
    goTimer->SetActive(!isMoveCostsEmeralds);
    goDiamondsPriceIcon->SetActive(!isMoveCostsEmeralds);
    // A time already past sets no deadline: a countdown running keeps its own, and none reloads at once.
    if (isMoveCostsEmeralds || timeLeft <= 0) return;
    txtTimerInfo->StartCountdown(timeLeft, {this, &PartyPlanningStepOrderChampagne::GetStepDataCounted});
}

// Moves

void PartyPlanningStepOrderChampagne::OnPressMove() {
    // Any word but "credits" takes the emerald way, as does the initial "free" before step data
    // has come.
    if (movementCurrencyAndPrice.first == "credits") return OnPressMoveDiamonds();
    OnPressMoveEmeralds();
}

// The diamonds are not tested here: the server refuses a move that she cannot pay.
void PartyPlanningStepOrderChampagne::OnPressMoveDiamonds() {
    spending.ConfirmDiamonds(movementCurrencyAndPrice.second, {this, &PartyPlanningStepOrderChampagne::MoveRequest});
}

void PartyPlanningStepOrderChampagne::OnPressMoveEmeralds() {
    PayOrTopUp({Resource::Emeralds, movementCurrencyAndPrice.second}, Tests::Emeralds,
               {this, &PartyPlanningStepOrderChampagne::MoveRequest});
}

// Posts the word from the last step data, the same one that chose the way of paying in
// OnPressMove.
void PartyPlanningStepOrderChampagne::MoveRequest() {
    WebCom::instance->Request(this, "party/planning/getchampagne/move",
                              {{"paymentType", movementCurrencyAndPrice.first}},
                              &PartyPlanningStepOrderChampagne::OnMoveRequestDone, Counted());
}

void PartyPlanningStepOrderChampagne::OnMoveRequestDone(const Json& answer) {
    if (!answer.IsObject()) return;
    if (IsRefusal(answer)) return ShowMessage(answer);
    // Cast before subtracting, so that an empty path gives -1 instead of a huge unsigned number;
    // position 0 then matches neither branch below.
    const int last = static_cast<int>(pathData.size()) - 1;
    if (pathIndex < last) {
        // A template with fewer points than the server's path skips the glide, but the position
        // still advances. Both end points are read before the index is raised.
        if (pathIndex + 1 < static_cast<int>(path.size()))
            StartRoutine(MovePlayerPosition(path[pathIndex]->WorldPosition(), path[pathIndex + 1]->WorldPosition()));
        ++pathIndex;
        if (movementCurrencyAndPrice.first == "free") GetStepDataCounted();
    } else if (pathIndex == last) {
        ShowStepCompletedPopup();
        GetStepDataCounted();
    }
    // A time in the answer means that the next emerald move has to be waited for, so the icon
    // turns to diamonds and the countdown starts.
    if (answer.Has("time_left")) {
        timeLeft = answer.TryGetInt("time_left");
        isMoveCostsEmeralds = false;
        UpdatePriceDependantComponents();
    }
    GUIManager::instance->UpdatePlayerResources();
}

// The points are taken by value because the routine outlives the call that starts it.
Routine PartyPlanningStepOrderChampagne::MovePlayerPosition(Vec2 from, Vec2 to) {
    for (float t = movementDuration; t > 0; t -= Time::Delta()) {
        // The time runs down from 0.3, so 0.3 left gives 0, 0.15 gives 0.5 and 0.03 gives 0.9.
        const float fraction = std::clamp(1 - t / movementDuration, 0.0f, 1.0f);
        positionOnPath->SetWorldPosition(from + (to - from) * fraction);
        co_await NextFrame();
    }
    // The loop ends without drawing the fraction 1, so the marker is set exactly on its goal here.
    positionOnPath->SetWorldPosition(to);
}

} // namespace velmora

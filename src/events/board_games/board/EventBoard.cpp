/*
 * Runs a board event in which the player opens squares for a price and collects the rewards behind
 * them. The server holds the game: `GetBoardData` asks for the whole board and
 * `OnBoardDataResponse` redraws it, while opening a square or restarting changes only part of the
 * screen from its own answer. The three requests share `isButtonClicked`, and clicks on squares
 * and on restart are turned away while it is set. The first start, the end of the reset countdown
 * and a completed board all lead to `GetBoardData`. `rewardsById` links an opened square to the
 * view of its reward.
 */
#include "events/board_games/board/EventBoard.h"

#include <fmt/format.h>
#include <algorithm>
#include <set>

#include "avatar/models/BasicModelController.h"
#include "base/Strings.h"
#include "core/net/Answers.h"
#include "core/net/WebCom.h"
#include "core/state/PlayerData.h"
#include "core/state/records/NotificationType.h"
#include "core/text/Utilities.h"
#include "core/views/ViewUtilities.h"
#include "events/board_games/board/EventBoardBoardItem.h"
#include "events/board_games/board/EventBoardClickItem.h"
#include "events/model/EventScene.h"
#include "events/popup/EventsPopupController.h"
#include "notices/preview/ItemsPreviewPopup.h"
#include "shell/GUIManager.h"
#include "shell/rewards/RewardAnimations.h"
#include "store/notifications/NotificationManager.h"

namespace velmora {
namespace {

/// The first entry of a list, or nothing.
const Json* First(const Json& list) {
    // Points into the list itself, so it lasts only as long as the answer it came from.
    return list.IsList() && !list.Items().empty() ? &list.Items().front() : nullptr;
}

} // namespace

REGISTER_COMPONENT(EventBoard);

void EventBoard::OnCreate() {
    btnRestart->onClick.Connect(this, &EventBoard::RestartBoardRequest);
    rewardsDrawer->onThumbClick.Connect(this, &EventBoard::OnItemThumbClick);
    finalRewardOfBoard->onClick.Connect(this, &EventBoard::OnItemThumbClick);
    finalRewardCompleted->onClick.Connect(this, &EventBoard::OnItemThumbClick);
    btnBoardCompleteOk->onClick.Connect(this, [this] { boardCompletePopup->Hide(); });
    txtResetTimer->onTick.Connect(this, &EventBoard::OnResetCountdownTick);

    eventId = frame.Adopt(eventType, EventGameFrame::Countdown::Kept).value_or(eventId);
}

void EventBoard::OnStarted() {
    // The start counts on one answer, which `OnBoardDataResponse` reports through `CountAnswer`
    // once the board is filled.
    frame.Start({.art = dynamicTexturesHandler, .countedAnswers = 1}, {this, &EventBoard::GetBoardData});
    EndWithTheEvent();
}

/// Once the event is over nothing of it can be played: she is told so, and goes home.
void EventBoard::EndWithTheEvent() {
    if (frame.EventId().empty()) return;
    After(frame.TimeLeftUntilEndOfEvent() + 1, [] { EventScene::ShowInactive(); });
}

// The board

void EventBoard::GetBoardData() {
    // Hidden with each request; if the new countdown is already in its last minutes, a tick shows
    // it again.
    goThreeMinutesLeft->SetActive(false);
    WebCom::instance->Request(this, "event/board/get/data", {}, &EventBoard::OnBoardDataResponse,
                              {.holding = isButtonClicked});
}

void EventBoard::OnBoardDataResponse(const Json& answer) {
    // The board data has no "status" of its own; a refusal or an answer without a board changes nothing.
    if (IsRefusal(answer) || !answer.IsObject() || !answer["board"].IsObject()) {
        // Without a first board there is nothing to show, so the screen is left; later on, the old
        // board stays and only a message appears.
        if (frame.AwaitsFirstAnswer()) return frame.LeaveAfterFailedFirstAnswer(answer);
        return NotifyMessage(answer);
    }
    // This comes before the rewards are filled: `PopulateRewards` looks at whether the overlay is
    // up, and `PopulateCompleteReward` at `isEventFinished`, to choose between the board's views
    // and those of the overlay.
    if (answer["eventFinished"].Text() == "True") ShowEventFinished();
    PopulateRewards(answer["rewards"]);
    PopulateCompleteReward(answer["completeReward"]);
    PopulateSquares(answer["board"]["items"], answer["price"], true);
    UpdateRestartButton(answer.TryGetBool("restartAvailable"));
    restartPrice = answer.TryGetInt("restartPrice");
    btnRestart->Show({Resource::Diamonds, restartPrice});
    const int restartTime = answer.TryGetInt("restartTime");
    if (restartTime > 0 && !isEventFinished) {
        StartResetCountdown(restartTime);
        // A reset after the end of the event would wake her for nothing.
        if (restartTime < TimeLeftUntilEndOfEvent()) NotificationManager::ScheduleEventBoardReset(restartTime, eventId);
    }
    PopulateBoardIndex(answer);
    PopulateOutfit(answer);
    frame.CountAnswer();
}

void EventBoard::ShowEventFinished() {
    isEventFinished = true;
    // With the flag down, a tick that still arrives cannot bring the last-minutes notice back.
    isTimerActive = false;
    txtResetTimer->StopCountdown();
    goHeading->SetActive(false);
    squaresContainer->SetActive(false);
    goThreeMinutesLeft->SetActive(false);
    goBoardFooter->SetActive(false);
    rewardsDrawer->SetActive(false);
    eventCompletedOverlay->SetActive(true);
    NotificationManager::CancelNotificationByType(NotificationType::EventBoardReset);
}

void EventBoard::PopulateRewards(const Json& rewards) {
    // The map is emptied first, since the views it refers to are replaced below.
    rewardsById.clear();
    const bool isOverlayShown = eventCompletedOverlay->IsActiveInTree();
    if (isOverlayShown) {
        completedRewardsContainer->DestroyChildren();
    } else {
        rewardsDrawer->Clear();
    }
    for (const Json& reward : rewards.IsList() ? rewards.Items() : Json::List{}) {
        EventItemThumbData data = EventItemThumbData::Parse(reward);
        data.isCollected = reward["completed"].Text() == "1";
        // The raw entry is what `OnItemThumbClick` later hands to the preview.
        data.rawData = reward;
        EventItemThumbView* view = nullptr;
        if (isOverlayShown) {
            view = Utilities::AddChild(completedRewardsContainer, completedRewardTemplate);
            view->node->SetActive(true);
            view->PopulateData(std::move(data));
            view->onClick.Connect(this, &EventBoard::OnItemThumbClick);
        } else {
            view = rewardsDrawer->AddReward(data, false);
        }
        // Two rewards with the same id leave only the later view here, and `CounterText` counts
        // them as one.
        rewardsById[reward["id"].Text()] = view;
    }
    if (!isOverlayShown) UpdateCounter();
}

void EventBoard::PopulateCompleteReward(const Json& completeReward) {
    const Json* reward = First(completeReward);
    if (!reward) return;
    EventItemThumbView& thumb = isEventFinished ? *finalRewardCompleted : *finalRewardOfBoard;
    EventItemThumbData data = EventItemThumbData::Parse(*reward);
    data.isCollected = false;
    data.rawData = *reward;
    thumb.PopulateData(std::move(data));
    thumb.LoadItemsCount();
    thumb.SetCollectedStatus((*reward)["owned"].Text() == "True");
}

void EventBoard::PopulateSquares(const Json& items, const Json& price, bool refreshesCompletedLook) {
    const Json::List& squares = items.IsList() ? items.Items() : Json::List{};
    // Squares are built anew only when their number changes. A second answer with 9 squares
    // refills the same 9 and keeps their click handlers; one with 12 destroys them and builds 12.
    if (clickItems.empty() || clickItems.size() != squares.size()) {
        squaresContainer->DestroyChildren();
        clickItems.clear();
        for (int index = 0; index < std::ssize(squares); ++index) {
            EventBoardClickItem* square = Utilities::AddChild(squaresContainer, squareTemplate);
            square->node->SetActive(true);
            // `OpenSquare` sends this index to the server, so the squares must stay in the order
            // of the answer.
            square->zoneIndex = index;
            square->button->onClick.Connect(this, [this, square = Ref(square)] { OnGridItemClick(square); });
            clickItems.emplace_back(square);
        }
    }
    for (size_t index = 0; index < squares.size(); ++index) {
        const Ref<EventBoardClickItem>& square = clickItems[index];
        if (!square) continue;
        square->SetState(squares[index]["status"].Text() == "1");
        square->SetFront(squares[index]);
        square->SetBack(squares[index], price);
        if (refreshesCompletedLook) square->CheckCompleteState(squares[index]);
    }
}

void EventBoard::UpdateRestartButton(bool isAvailable) {
    isRestartAvailable = isAvailable;
    btnRestart->SetInteractable(isAvailable);
}

// The reset

void EventBoard::StartResetCountdown(int restartTime) {
    // The flag is raised before the countdown starts, because a tick that finds it down is
    // ignored.
    isTimerActive = true;
    txtResetTimer->StartCountdown(restartTime, this, {this, [this] {
                                                          isTimerActive = false;
                                                          GetBoardData();
                                                      }});
}

/// In the last minutes the restart is locked, even if an answer has just offered it.
void EventBoard::OnResetCountdownTick(int secondsLeft) {
    if (!isTimerActive || secondsLeft >= kRestartLockSeconds) return;
    btnRestart->SetInteractable(false);
    goThreeMinutesLeft->SetActive(true);
}

// The row of boards and the outfit

void EventBoard::PopulateBoardIndex(const Json& answer) {
    boardIndexContainer->DestroyChildren();
    std::set<std::string> completed;
    for (const Json& id : answer["completedBoards"].IsList() ? answer["completedBoards"].Items() : Json::List{})
        completed.insert(id.Text());
    const std::string current = answer["board"]["info"]["id"].Text();
    const Json& boards = answer["boards"];
    // The row has been emptied by now, so an answer without boards leaves it empty.
    if (!boards.IsObject()) return;
    int number = 0;
    for (const auto& [key, value] : boards.Members()) {
        EventBoardBoardItem* entry = Utilities::AddChild(boardIndexContainer, boardItemTemplate);
        entry->node->SetActive(true);
        ++number;
        // A completed board shows as completed even when it is the current one. With boards a, b
        // and c, of which a is completed and b current, the row reads completed 1, current 2, not
        // completed 3, with two arrows between them.
        if (completed.contains(key)) {
            entry->SetAsCompleted(number);
        } else if (key == current) {
            entry->SetAsCurrent(number);
        } else {
            entry->SetAsNotCompleted(number);
        }
        if (number < std::ssize(boards.Members()))
            Utilities::AddChild(boardIndexContainer, arrowTemplate.Get())->SetActive(true);
    }
}

void EventBoard::PopulateOutfit(const Json& answer) {
    outfitContainer->DestroyChildren();
    const Json& images = answer["ladyImages"];
    // The whole outfit is hidden for an empty list and for the board named by
    // `kBoardWithoutOutfit`; the old pictures are gone either way.
    const bool isShown =
        images.IsList() && !images.Items().empty() && answer["board"]["info"]["id"].Text() != kBoardWithoutOutfit;
    fullOutfit->SetActive(isShown);
    if (!isShown) return;
    for (const Json& path : images.Items()) {
        Node* picture = Utilities::AddChild(outfitContainer, outfitPictureTemplate.Get());
        picture->SetActive(true);
        if (auto* model = picture->Get<BasicModelController>()) model->LoadImageFromUrl(path.Text(), false);
    }
}

// Opening a square

void EventBoard::OnGridItemClick(Ref<EventBoardClickItem> clickedZone) {
    if (isButtonClicked || !clickedZone) return;
    const Action open = {this, [this, clickedZone] { OpenSquare(clickedZone); }};
    // Emeralds go through the prompt, which is given `open` to run. Credits are compared with the
    // diamonds at hand: a price of 50 with 30 left reports the missing 20. Any other price type
    // opens the square at once.
    if (clickedZone->openPriceType == "emeralds") return spendingPrompt.CompleteEmeralds(clickedZone->openPrice, open);
    if (clickedZone->openPriceType == "credits" && PlayerData.diamonds < clickedZone->openPrice)
        return GUIManager::instance->ShowNotEnoughtDiamonds(clickedZone->openPrice - PlayerData.diamonds);
    open();
}

void EventBoard::OpenSquare(Ref<EventBoardClickItem> clickedZone) {
    // Tested again because the prompt may run this later, when another request is under way or the
    // square is gone.
    if (isButtonClicked || !clickedZone) return;
    WebCom::instance->Request(this, "event/board/open/square", {{"square", std::to_string(clickedZone->zoneIndex)}},
                              [this, clickedZone](const Json& answer) { OnOpenSquareResponse(answer, clickedZone); },
                              {.holding = isButtonClicked, .refreshesBalances = true});
}

void EventBoard::OnOpenSquareResponse(const Json& answer, Ref<EventBoardClickItem> clickedZone) {
    if (IsRefusal(answer) || !answer.IsObject()) return NotifyMessage(answer);
    // With a popup the board is complete, and `ShowBoardComplete` asks for all of it again, so the
    // squares are not updated here.
    if (answer.Has("popup")) return ShowBoardComplete();
    if (clickedZone) clickedZone->Flip();
    const Json& items = answer["board"]["items"];
    int openCount = 0;
    for (size_t index = 0; index < (items.IsList() ? items.Items().size() : 0); ++index) {
        const Json& item = items.Items()[index];
        if (index < clickItems.size() && clickItems[index]) {
            clickItems[index]->SetBack(item, answer["price"]);
            clickItems[index]->CheckCompleteState(item);
        }
        if (item["status"].Text() == "1") ++openCount;
    }
    // A single open square means that the board has just been begun, so the event's notification
    // is updated then and not at each later square.
    if (openCount == 1) EventsPopupController::UpdateEventNotification(eventId, false);
    // Comes before the counter is written, because it may mark a reward as collected.
    if (answer.TryGetInt("reward_added") == 1 && clickedZone) PlayRewardAnimation(*clickedZone);
    UpdateCounter();
    const std::string available = ToLower(answer["restartAvailable"].Text());
    UpdateRestartButton(available == "true" || available == "1");
}

void EventBoard::ShowBoardComplete() {
    // A copy, taken before `GetBoardData` sends a request whose answer may fill
    // `finalRewardOfBoard` anew.
    EventItemThumbData reward = *finalRewardOfBoard->data;
    finalRewardOfBoardInPopup->PopulateData(reward);
    finalRewardOfBoardInPopup->LoadItemsCount();
    finalRewardOfBoardInPopup->SetCollectedStatus(false);
    boardCompletePopup->Show();
    GetBoardData();
    if (const int points = ParseInt(reward.fashionPoints).value_or(0); points > 0 && RewardAnimations::Instance)
        RewardAnimations::Instance->IncreasePopularityAnimation(finalRewardOfBoardInPopup->node->WorldPosition(),
                                                                points, LerpType::Lerp);
}

void EventBoard::PlayRewardAnimation(const EventBoardClickItem& square) {
    const Vec2 start = square.node->WorldPosition();
    RewardAnimations* flights = RewardAnimations::Instance.Get();
    // Currencies get a flight and nothing else. Any other reward is looked up by its id, and is
    // marked as collected even when there is no `RewardAnimations` to make it fly.
    if (square.type == "dollars" || square.type == "emeralds") {
        if (!flights) return;
        if (square.type == "dollars") flights->IncreaseDollarsAnimation(start, square.ShownAmount(), LerpType::Lerp);
        if (square.type == "emeralds") flights->IncreaseEmeraldsAnimation(start, square.ShownAmount(), LerpType::Lerp);
        return;
    }
    const auto reward = rewardsById.find(square.id);
    if (square.id.empty() || reward == rewardsById.end() || !reward->second) return;
    if (const int points = ParseInt(reward->second->data->fashionPoints).value_or(0); points > 0 && flights)
        flights->IncreasePopularityAnimation(start, points, LerpType::Lerp);
    reward->second->SetCollectedStatus(true);
}

std::string EventBoard::CounterText() const {
    // A view that is gone still counts in the total but not as collected. Five rewards of which
    // two are collected give 2/5.
    const auto collected = std::ranges::count_if(
        rewardsById, [](const auto& reward) { return reward.second && reward.second->data->isCollected; });
    return fmt::format("{}/{}", collected, rewardsById.size());
}

void EventBoard::UpdateCounter() {
    txtCounter->SetText(CounterText());
}

// Restarting

void EventBoard::RestartBoardRequest() {
    if (isButtonClicked) return;
    // The price is that of the last board answer. The request is sent from the callback, so
    // nothing restarts until `PayOrTopUp` runs it.
    PayOrTopUp({Resource::Diamonds, restartPrice}, Tests::Diamonds,
               {this, [this] {
                    WebCom::instance->Request(this, "event/board/restart/board", {}, &EventBoard::OnRestartResponse,
                                              {.holding = isButtonClicked, .refreshesBalances = true});
                }});
}

void EventBoard::OnRestartResponse(const Json& answer) {
    if (IsRefusal(answer) || !answer.IsObject()) return NotifyMessage(answer);
    // Only the squares and the button change here; rewards, counter and countdown stay as they
    // were. Passing false leaves out `CheckCompleteState`.
    PopulateSquares(answer["board"]["items"], answer["price"], false);
    UpdateRestartButton(false);
}

void EventBoard::OnItemThumbClick(Ref<EventItemThumbView> item) {
    if (!item) return;
    const ItemsPreviewType type = Utilities::MapItemTypeToPreviewEnumType(item->data->type);
    // A type that has no preview makes the click do nothing.
    if (type == ItemsPreviewType::None) return;
    ItemsPreviewPopup::OpenEventItem(type, {item->data->rawData});
}

} // namespace velmora

/*
 * Turns server answers into popups under one container, along three paths. A notice is asked for,
 * held back while rewards fly, looked up by its type in a table and presented; gifts go straight
 * from their answer to a popup; achievements gather in a queue that is handed over as a whole.
 * `Clear` ends the waiting and empties the container and the queue, so that nothing of them
 * carries over to the next login.
 */
#include "shell/panels/NoticeChain.h"

#include <algorithm>

#include "core/analytics/AnalyticsManager.h"
#include "core/net/Answers.h"
#include "core/net/WebCom.h"
#include "core/ports/TutorialPort.h"
#include "core/state/PlayerData.h"
#include "engine/time/Time.h"
#include "shell/panels/PanelHost.h"
#include "shell/rewards/RewardAnimations.h"

namespace velmora {
namespace {

constexpr char kFolder[] = "Prefabs/InformPopups/";

/// Seconds that a notice waits at most for the rewards' flights to land, should one never end.
constexpr float kFlightPatience = 4;

// Ties the `type` of an answer to the prefab that shows it. `takesWholeAnswer` hands over the full
// answer instead of its `data` alone, and `needsEvents` drops the notice while "Events" is locked.
struct NoticeKind {
    int type;
    std::string name;
    bool takesWholeAnswer = false;
    bool needsEvents = false;
};

// A type that is not listed, such as 10, opens nothing. Types 15 to 17 share one prefab, which
// gets the whole answer and with it the type that tells them apart.
const std::vector<NoticeKind> kNoticeKinds{
    {1, "LevelUp"},
    {4, "GuildDuelWon"},
    {5, "PodiumWon"},
    {6, "AuctionWon"},
    {7, "QuestCompleted"},
    {8, "RegBonus"},
    {9, "ConfirmEmail"},
    {.type = 11, .name = "EventDice2GiveThrow", .needsEvents = true},
    {.type = 12, .name = "SpecialOfferBoughtPopup", .takesWholeAnswer = true},
    {.type = 13, .name = "AppreciationPopup", .takesWholeAnswer = true},
    {.type = 14, .name = "EventBossInformPopup", .needsEvents = true},
    {.type = 15, .name = "LeagueWon", .takesWholeAnswer = true},
    {.type = 16, .name = "LeagueWon", .takesWholeAnswer = true},
    {.type = 17, .name = "LeagueWon", .takesWholeAnswer = true},
};

std::string PathOf(const std::string& name) {
    return kFolder + name;
}

} // namespace

REGISTER_COMPONENT(NoticeChain);

void NoticeChain::RequestNext(Action onAnswered) {
    // Without a token nothing is asked, and `onAnswered` is not called either.
    if (PlayerData.token.empty()) return;
    WebCom::instance->Request(session->login, "player/get/popup", {},
                              [this, onAnswered](const Json& answer) { OnNotice(answer, onAnswered); });
}

// A notice that comes while a reward still flies to the header, as a duel's experience that raised her level, opens
// once it has landed: opened at once, it would have the flight cross it, over the whole screen as the level-up lies.
void NoticeChain::OnNotice(const Json& answer, const Action& onAnswered) {
    const RewardAnimations* flights = RewardAnimations::Instance.Get();
    if (flights && flights->IsAnyIncreaseActive()) {
        waitingForFlights = StartRoutine(ShowOnceLanded(answer, onAnswered));
        return;
    }
    ShowNotice(answer);
    onAnswered();
}

// Both parameters are copies, since the caller's references may be gone by the time the routine
// resumes.
Routine NoticeChain::ShowOnceLanded(Json answer, Action onAnswered) {
    for (float waited = 0; waited < kFlightPatience; waited += Time::Delta()) {
        // Fetched again each frame, because the animations may have been destroyed during the
        // wait. Without them there is nothing left to wait for.
        const RewardAnimations* flights = RewardAnimations::Instance.Get();
        if (!flights || !flights->IsAnyIncreaseActive()) break;
        co_await NextFrame();
    }
    // Reached when the flights have landed as well as when patience runs out, so the notice is
    // delayed but not lost.
    ShowNotice(answer);
    onAnswered();
}

void NoticeChain::ShowNotice(const Json& answer) {
    // An answer without a status counts as "0", which means that there is no notice.
    if (answer.TryGetString("status", "0") == "0") return;
    const auto kind = std::ranges::find(kNoticeKinds, answer.TryGetInt("type"), &NoticeKind::type);
    if (kind == kNoticeKinds.end() || (kind->needsEvents && !TutorialData.IsUnlocked("Events"))) return;

    // The popup gets an empty `Json` when `data` is missing or not an object.
    const Json data = answer["data"].IsObject() ? answer["data"] : Json();
    // A popup that throws is logged and goes no further, so the callers still reach `onAnswered`
    // and the chain goes on to the next notice.
    try {
        Present(PathOf(kind->name), noticeContainer, ServerNotice{kind->takesWholeAnswer ? answer : data});
    } catch (const std::exception& error) {
        AnalyticsManager::LogError(error.what());
    }
}

void NoticeChain::RequestGifts(const std::string& action) {
    WebCom::instance->Request(session->login, "gifts/action", {{"action", action}},
                              [this](const Json& answer) { OnGifts(answer); });
}

void NoticeChain::OnGifts(const Json& answer) {
    const Json& gifts = answer["gifts"];
    if (gifts.IsAbsent()) return;
    // Gifts that are present but not a list, or that come with a refusal, are told as a message.
    // An empty list opens nothing.
    if (!gifts.IsList() || IsRefusal(answer)) return ShowMessage(answer);
    if (gifts.Size() > 0) Present(PathOf("GiftItemInformPopup"), noticeContainer, ServerNotice{gifts});
}

void NoticeChain::Announce(const Json& achievement) {
    // Anything but an object adds nothing to the queue, yet still shows what has been waiting in
    // it.
    if (achievement.IsObject()) {
        achievementsDataQueue.push_back({
            .stageID = achievement.TryGetString("quest_id"),
            .thumbUrl = achievement.TryGetString("thumb"),
            .descriptionShortTag =
                achievement.TryGetString("description_short_tag", achievement.TryGetString("description_short")),
            .progressPercentage = achievement.TryGetString("progress_percentage"),
        });
    }
    ShowAchievementNotification();
}

void NoticeChain::ShowAchievementNotification() {
    // During the scripted play the queue is kept, and a later `Announce` shows all of it together.
    if (achievementsDataQueue.empty() || Ports::tutorial->IsScripted()) return;
    // Emptied as it is taken, so no achievement is handed over twice.
    const AchievementsNotice stages = std::exchange(achievementsDataQueue, {});
    // The notice destroys itself with its last banner.
    if (currentAchievementPopupController) return HandOver(*currentAchievementPopupController, stages);
    currentAchievementPopupController = Present(PathOf("AchievementsCompleted"), noticeContainer, stages);
}

void NoticeChain::Clear() {
    // Stopped first, or a notice still waiting for its flights would open in the cleared
    // container. Its `onAnswered` is then not called.
    waitingForFlights.Stop();
    noticeContainer->DestroyChildren();
    currentAchievementPopupController = nullptr;
    achievementsDataQueue.clear();
}

} // namespace velmora

#pragma once

#include <string>

#include "engine/scene/Component.h"
#include "engine/time/Routine.h"
#include "shell/flow/Session.h"
#include "shell/panels/Receiver.h"

namespace velmora {

/// Opens what the server has to tell the player: notices, each of which asks for the next, gifts and achievements.
class NoticeChain : public Component {
public:
    /// Asks the server for the next notice; `onAnswered` follows its answer, whether it held one or not.
    void RequestNext(Action onAnswered = {});
    void RequestGifts(const std::string& action);
    /// Queues a completed achievement, and shows the queue unless the first play is on.
    void Announce(const Json& achievement);
    /// Takes down all that was meant for this login.
    void Clear();

private:
    void OnNotice(const Json& answer, const Action& onAnswered);
    Routine ShowOnceLanded(Json answer, Action onAnswered);
    void ShowNotice(const Json& answer);
    void OnGifts(const Json& answer);
    void ShowAchievementNotification();

    PIECE(Node, noticeContainer);
    PIECE(Session, session);
    AchievementsNotice achievementsDataQueue;
    Ref<Node> currentAchievementPopupController;
    RoutineHandle waitingForFlights;
};

} // namespace velmora

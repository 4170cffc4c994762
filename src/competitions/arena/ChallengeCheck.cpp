#include "competitions/arena/ChallengeCheck.h"

#include "competitions/arena/Arena.h"
#include "core/net/Answers.h"
#include "core/state/PlayerData.h"
#include "shell/GUIManager.h"

namespace velmora::ChallengeCheck {

PostFields Fields(const std::string& victimLadyId) {
    return {{"attacker", std::to_string(PlayerData.lady_id)}, {"victim", victimLadyId}};
}

bool Apply(const Json& answer, const std::string& victimLadyId) {
    if (!answer.IsObject() || !answer.Has("status")) return false;
    // A refusal that gives no reason still lets her go: the arena tells her what it can.
    if (IsRefusal(answer) && answer.Has("message")) {
        ShowMessage(answer);
        return false;
    }
    Arena::ladyId = victimLadyId;
    GUIManager::instance->TransitionToNextScene("Arena");
    return true;
}

} // namespace velmora::ChallengeCheck

/*
 * Asks the server for the boyfriend groups, gives each club its level, and sends the player home
 * through an open one. The shell is told to show the street only in ClubsRequestDone, once the
 * levels are set.
 */
#include "home/streets/DiscoStreet.h"

#include "core/net/WebCom.h"
#include "core/state/PlayerData.h"
#include "core/state/StaticData.h"
#include "shell/GUIManager.h"
#include "shell/SoundManager.h"

namespace velmora {

REGISTER_COMPONENT(DiscoStreet);

void DiscoStreet::OnStarted() {
    SoundManager::instance->PlayDefaultMusic(audioAmbient);
    for (const auto& club : clubs) club->button->onClick.Connect(this, [this, club] { TransitionToClub(*club); });
    WebCom::instance->Request(this, "boyfriend/get/groups", {}, &DiscoStreet::ClubsRequestDone);
}

void DiscoStreet::ClubsRequestDone(const Json& groups) {
    size_t index = 0;
    // Groups and clubs are matched by position, not by id; groups beyond the last club are
    // ignored.
    for (const auto& [id, group] : groups.Members()) {
        if (index < clubs.size()) clubs[index++]->RequireLevel(group.TryGetInt("level"));
    }
    GUIManager::instance->TransitionToThisScene();
}

void DiscoStreet::TransitionToClub(const DiscoClub& club) {
    if (isButtonClicked || !club.IsOpen() || !PlayerData.boyfriendWardrobeAccess) return;
    isButtonClicked.Set();
    // Set before the transition, so that it is in place when "Home" starts.
    StaticData.isTransitionToBoyfriend = true;
    GUIManager::instance->TransitionToNextScene("Home");
}

} // namespace velmora

/*
 * Holds one room at a time. Joining a different room first leaves the old one, which drops the
 * whole group's subscriptions, so handlers are subscribed after Join; joining the same room again
 * keeps them.
 */
#include "guilds/hub/GuildRoom.h"

namespace velmora {

bool GuildRoom::Join(const std::string& room) {
    if (room.empty() || !GameSocketManager::Instance) return false;
    if (!joined.empty() && joined != room) Leave();
    joined = room;
    GameSocketManager::Instance->JoinSocketRoom(room);
    return true;
}

void GuildRoom::Subscribe(std::string_view event, GameSocketManager::Handler handler) {
    if (GameSocketManager::Instance)
        GameSocketManager::Instance->SubscribeGuildEvent(std::string(event), std::move(handler));
}

void GuildRoom::Leave() {
    if (!GameSocketManager::Instance) return;
    if (!joined.empty()) GameSocketManager::Instance->LeaveSocketRoom(std::exchange(joined, {}));
    GameSocketManager::Instance->UnsubscribeGuildEvents();
}

} // namespace velmora

/*
 * Looks up a room's mute status, where an unlisted room counts as not muted, and gives the
 * player's id as decimal text.
 */
#include "chat/model/ChatStaticData.h"

#include "base/Strings.h"
#include "core/state/PlayerData.h"

namespace velmora {

bool ChatStaticDataStore::IsRoomMuted(const std::string& roomId) const {
    const auto found = mutedRoomsStatus.find(roomId);
    return found != mutedRoomsStatus.end() && ToLower(found->second) == "true";
}

std::string ChatStaticDataStore::OwnId() {
    return std::to_string(PlayerData.lady_id);
}

} // namespace velmora

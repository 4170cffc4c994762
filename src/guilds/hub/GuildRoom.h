#pragma once

#include <string>

#include "core/net/GameSocketManager.h"

namespace velmora {

/// The club's room on the game socket. The hub joins it for the player's own club and subscribes its seven events
/// in the `Guild` group; a panel may subscribe more of the room's events the same way, and all go when it is left.
class GuildRoom {
public:
    static constexpr std::string_view kChatMessages = "updateChatMessages";
    static constexpr std::string_view kStats = "updateGuildStats";
    static constexpr std::string_view kLogs = "updateGuildLogs";
    static constexpr std::string_view kShowProgress = "updateShowProgress";
    static constexpr std::string_view kMembers = "updateGuildMembersList";
    static constexpr std::string_view kDuel = "guildDuel";
    static constexpr std::string_view kCompletedDuel = "completedDuel";

    /// Joins the room; an empty name joins nothing.
    bool Join(const std::string& room);
    /// Listens to one of the room's events, for as long as the handler's owner lives or until `Leave`.
    static void Subscribe(std::string_view event, GameSocketManager::Handler handler);
    /// Leaves the room and drops every subscription of the group.
    void Leave();

    const std::string& Name() const { return joined; }

private:
    std::string joined;
};

} // namespace velmora

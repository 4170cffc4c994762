/*
 * Holds one chat room as a plain record, shared by pointer so that a change made through one
 * holder shows for the others.
 */
#pragma once

#include <memory>
#include <optional>
#include <string>

#include "base/Json.h"

namespace velmora {

/// One chat room: public, created by a lady, a club's or a party's.
struct ChatRoomData {
    // ParseRoomData casts the server's number straight to this type, so these values must not be
    // renumbered.
    enum class RoomType {
        Default = 0,
        Home = 1,
        Private = 2,
        EngagementParty = 3,
        Guild = 4,
        Room = 5,
        CreatedRoom = 6,
        WeddingParty = 7,
        WeddingBridesmaids = 8,
    };
    enum class RoomCellViewType { Joined = 0, Title = 1, Suggested = 2 };

    bool IsParty() const {
        return type == RoomType::EngagementParty || type == RoomType::WeddingParty ||
               type == RoomType::WeddingBridesmaids;
    }

    int dataIndex = 0;
    std::string id;
    RoomType type = RoomType::Default;
    RoomCellViewType cellViewType = RoomCellViewType::Joined;
    // Stays unset when the room's data names no creator, which differs from an empty name.
    std::optional<std::string> creatorName;
    std::string creatorId;
    std::string title;
    std::string description;
    bool isPrivate = false;
    bool isPromoted = false;
    bool isMuted = false;
    // Matches the parser's fallback for data without a member count.
    int usersInRoom = 1;
    int notificationsAmount = 0;
    /// A club room's logo parts.
    std::optional<Json> logo;
};

using ChatRoomPtr = std::shared_ptr<ChatRoomData>;

} // namespace velmora

#pragma once

#include <memory>
#include <optional>

#include "chat/model/ChatUserData.h"

namespace velmora {

/// A member's rights in one room, from the server's bit mask.
struct ChatMemberPermissions {
    static constexpr int muteBit = 1;
    static constexpr int banBit = 2;
    static constexpr int moderateBit = 4;
    static constexpr int roomOwnerBit = 8;

    ChatMemberPermissions() = default;
    explicit ChatMemberPermissions(int mask)
        : mute(mask & muteBit), ban(mask & banBit), moderate(mask & moderateBit), roomOwner(mask & roomOwnerBit) {}

    bool mute = false;
    bool ban = false;
    bool moderate = false;
    bool roomOwner = false;
};

/// What the player may do to one member.
struct ChatMemberOptions {
    bool canViewProfile = false;
    bool canBeMuted = false;
    bool canBeBanned = false;
    bool canBePromotedToModerator = false;
    bool canBeDemotedToMember = false;
    bool canOpenPrivateConversation = false;
};

/// A row of a room's members, or of its mute or ban list.
struct ChatRoomMemberData {
    enum Status { Member = 0, MuteListed = 1, BanListed = 2 };

    bool isMuted = false;
    bool isBanned = false;
    std::optional<ChatMemberPermissions> roomPermissions;
    std::optional<ChatMemberOptions> options;
    ChatUserPtr userData;
    int status = Member;

    /// A row of the ban or mute list has no options: it offers none of them.
    ChatMemberOptions OptionsOrNone() const { return options.value_or(ChatMemberOptions{}); }
};

using ChatRoomMemberPtr = std::shared_ptr<ChatRoomMemberData>;

} // namespace velmora

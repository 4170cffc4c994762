#pragma once

#include <set>

#include "social/mailbox/MessageData.h"

namespace velmora {

/// An entry of a message's options menu.
enum class MessageOption {
    Delete,
    DeleteAll,
    Reply,
    VisitLady,
    VisitClub,
    Report,
    AddAsFriend,
    RemoveFriend,
    Ignore,
    RemoveIgnore,
    InviteToParty,
    ClubAccept,
    ClubReject,
    BlockClubApplications,
    BlockClubInvites,
    Achievements,
    GoToClub,
    PartyViewInvitation,
    GoToPartyCenter,
    GoToTicket,
};

/// The entries that fit a message: Delete always, and what its category, kind and sender allow.
std::set<MessageOption> OptionsFor(const MessageData& message);

} // namespace velmora

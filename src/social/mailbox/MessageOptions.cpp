/*
 * Decides which actions a message offers, from its category, subtype, connection and flags.
 * OptionsFor starts with Delete and hands the set to one helper for personal messages,
 * notifications or club messages; duel reports, sent messages and announcements keep Delete alone.
 * The functions hold no state, so a record that has changed, by being reported for example, needs
 * a fresh call.
 */
#include "social/mailbox/MessageOptions.h"

namespace velmora {

namespace {

using Option = MessageOption;
using SubType = MessageData::MessageSubType;
using Connection = MessageData::ConnectionType;

void AddPersonal(const MessageData& m, std::set<Option>& options) {
    options.insert({Option::Reply, Option::VisitLady});
    if (!m.isReported) options.insert(Option::Report);
    // Offers the way out of the present connection or the ways into one. An unreported message
    // with no connection, from a sender who can't be invited, ends with Delete, Reply, VisitLady,
    // Report, AddAsFriend and Ignore. An opponent adds no connection option.
    switch (m.connectionType) {
        case Connection::Friend:
            options.insert(Option::RemoveFriend);
            if (m.canBeInvitedToParty) options.insert(Option::InviteToParty);
            break;
        case Connection::Ignore: options.insert(Option::RemoveIgnore); break;
        case Connection::None:
            options.insert({Option::AddAsFriend, Option::Ignore});
            if (m.canBeInvitedToParty) options.insert(Option::InviteToParty);
            break;
        case Connection::Opponent: break;
    }
}

void AddNotification(const MessageData& m, std::set<Option>& options) {
    switch (m.subType) {
        case SubType::NotificationBoyfriendBreakup: options.insert(Option::GoToClub); break;
        case SubType::NotificationAchievementCompleted: options.insert(Option::Achievements); break;
        case SubType::NotificationPartyEngagementInvited:
        case SubType::NotificationPartyWeddingInvited:
            options.insert({Option::PartyViewInvitation, Option::GoToPartyCenter, Option::VisitLady});
            break;
        case SubType::NotificationPartyStarted:
        case SubType::NotificationPartyInviteSent:
        case SubType::NotificationPartyBridesmaidInvited:
        case SubType::NotificationPartyWeddingStarted:
            options.insert({Option::GoToPartyCenter, Option::VisitLady});
            break;
        case SubType::NotificationResolvedTicket: options.insert(Option::GoToTicket); break;
        default: break;
    }
}

// VisitLady goes in first, and three kinds take it out again and put VisitClub in its place. An
// unreported invitation ends with seven options: Delete, VisitLady, the four of its case and
// Report; once reported it has six.
void AddClub(const MessageData& m, std::set<Option>& options) {
    options.insert(Option::VisitLady);
    const auto reportUnlessReported = [&] {
        if (!m.isReported) options.insert(Option::Report);
    };
    switch (m.subType) {
        case SubType::ClubApplicationRejected:
        case SubType::ClubApplicationAccepted:
        case SubType::ClubKickedOut:
            options.erase(Option::VisitLady);
            options.insert(Option::VisitClub);
            break;
        case SubType::ClubInvitation:
            options.insert({Option::ClubAccept, Option::ClubReject, Option::VisitClub, Option::BlockClubInvites});
            reportUnlessReported();
            break;
        case SubType::ClubApplication:
            options.insert({Option::ClubAccept, Option::ClubReject, Option::BlockClubApplications});
            reportUnlessReported();
            break;
        // Adds the club without removing the lady, unlike the three kinds at the top.
        case SubType::ClubActivatedTalent: options.insert(Option::VisitClub); break;
        case SubType::ClubMessage: reportUnlessReported(); break;
        default: break;
    }
}

} // namespace

std::set<MessageOption> OptionsFor(const MessageData& message) {
    std::set<Option> options{Option::Delete};
    switch (message.type) {
        case MessageData::MessageType::Personal: AddPersonal(message, options); break;
        case MessageData::MessageType::Notifications: AddNotification(message, options); break;
        case MessageData::MessageType::Clubs: AddClub(message, options); break;
        default: break;
    }
    return options;
}

} // namespace velmora

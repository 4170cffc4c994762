/*
 * Turns a message record into the words the mailbox shows, and picks the kind of reward a
 * notification carries. The text functions switch on the record's kind or result and fill a
 * translated sentence with its fields, which are escaped or marked before they go in. Notification
 * and club kinds without a sentence of their own fall back to the record's own message, escaped. A
 * separate helper cuts long messages into pieces. Nothing here keeps state, so the functions can
 * be called in any order.
 */
#include "social/mailbox/MessageTexts.h"

#include "base/Strings.h"
#include "base/Unicode.h"
#include "core/text/Format.h"
#include "core/text/Translation.h"
#include "engine/text/RichText.h"
#include "ui_kit/texts/MarkedName.h"

namespace velmora {

namespace {

using SubType = MessageData::MessageSubType;

std::string Plain(const std::string& text) {
    return EscapeMarkup(text);
}

/// What a player wrote, set inside a sentence of the game: kept in its own direction, so that an English message in an
/// Arabic sentence does not throw its full stop to the other end of the line.
std::string IsolatedPlain(const std::string& text) {
    return Isolated(Plain(text));
}

// Strips spaces alone; tabs and line breaks stay. In "  hi " the first other character is at 2 and
// the last at 3, so 3 - 2 + 1 = 2 characters are kept. Text that is empty or made up of spaces
// gives an empty string.
std::string Trimmed(const std::string& text) {
    const size_t first = text.find_first_not_of(' ');
    if (first == std::string::npos) return {};
    return text.substr(first, text.find_last_not_of(' ') - first + 1);
}

std::string Replaced(std::string text, const std::string& what, const std::string& with) {
    // An empty search text is found at any position, so the loop below would never end.
    if (what.empty()) return text;
    // The search goes on after the inserted text, so a replacement that contains the searched
    // text, such as a name wrapped in markup, is not replaced again. With a match at 4 and a
    // replacement 10 bytes long, the next search starts at 14.
    for (size_t at = text.find(what); at != std::string::npos; at = text.find(what, at + with.size())) {
        text.replace(at, what.size(), with);
    }
    return text;
}

} // namespace

std::string NotificationText(const MessageData& m) {
    const std::string name = MarkedName(m.ladyName);
    switch (m.subType) {
        case SubType::NotificationWorkFinished: return Translate("messages_notifications_work_finished");
        case SubType::NotificationLadyPodiumtWon:
            return Translate("messages_notifications_podium_won", m.podiumPlace, Plain(m.podiumName),
                             Plain(m.podiumRewardType));
        case SubType::NotificationApartmentContestWon:
        case SubType::NotificationFTVPodiumWon:
            return Translate("messages_notifications_contest_won", m.podiumPlace, Plain(m.podiumName),
                             Plain(m.podiumRewardType));
        case SubType::NotificationAchievementCompleted:
            return Translate("messages_notifications_achievement_completed", MarkedName(m.achievementName));
        case SubType::NotificationAuctionRefundDollars: return Translate("messages_notif_auction_refund_dollar");
        case SubType::NotificationAuctionRefundCredits: return Translate("messages_notif_auction_refund_credits");
        case SubType::NotificationPartyEngagementInvited: return Translate("messages_notif_engage_party_invited", name);
        case SubType::NotificationPartyStarted:
            // Any party type other than "engagement" reads as a wedding.
            return Translate(m.partyType == "engagement" ? "messages_notif_engage_party_started"
                                                         : "messages_notif_wedding_party_started",
                             name, Plain(m.partyEndDate), Plain(m.partyEndTime));
        case SubType::NotificationPartyPodiumWon:
            // Lowered before escaping, so that whatever the escape adds keeps its case.
            return Translate("messages_notifications_party_won", Plain(ToLower(m.podiumName)));
        case SubType::NotificationPartyInviteSent: return Translate("messages_notif_engage_party_invite_send", name);
        case SubType::NotificationResolvedTicket:
            return Translate(m.ticketTopic == "payments" ? "messages_resolved_payment_ticket_text"
                                                         : "messages_resolved_game_ticket_text",
                             Plain(m.ticketNumber));
        case SubType::NotificationPartyBouquetCatch: return Translate("messages_notif_bouquet_catched", name);
        case SubType::NotificationPartyPhotoContestWon: return Translate("messages_notif_party_contest_won", name);
        case SubType::NotificationPartyWeddingInvited: return Translate("messages_notif_wedding_party_invited", name);
        // This sentence comes ready-made in the record, and the lady's name is picked out in it.
        // The name is escaped the same way as the message, or a name with markup characters would
        // not be found. When the name is empty or absent from the text, the message stays as it
        // is.
        case SubType::NotificationPartyWeddingStarted: return Replaced(Plain(m.message), Plain(m.ladyName), name);
        // League type 1 has the arena sentence; any other value takes the second one.
        case SubType::NotificationLeagueContestWon:
            return Translate(m.leagueType == 1 ? "messages_notif_arena_league_won" : "messages_notif_bp_league_won",
                             m.podiumPlace);
        case SubType::NotificationFashionPodiumWon: return Translate("messages_notif_podium_won", m.podiumPlace);
        case SubType::NotificationPageantWonDuels:
        case SubType::NotificationPageantWonDuelsWithKeys:
            return Translate("messages_notif_pageant_won_duels", Plain(m.wonDuels));
        case SubType::NotificationDailyTasksCompensation: return Translate("messages_notif_daily_tasks_compensation");
        case SubType::NotificationDiceNFTWon: return Translate("messages_notif_dice_nft_won", MarkedName(m.ticketUrl));
        case SubType::NotificationDiceNFTNotWon:
            return Translate("messages_notif_dice_nft_finish", MarkedName(m.ticketUrl));
        // Also reached by kinds that NotificationRewardPart does name, such as
        // NotificationAuctionWonItem: their sentence is the one in the record.
        default: return Plain(m.message);
    }
}

// This list is separate from the one in NotificationText, so a new kind has to be considered in
// both: left out here, it shows no reward, even if the record holds amounts.
RewardPart NotificationRewardPart(const MessageData& m) {
    switch (m.subType) {
        case SubType::NotificationWorkFinished:
        case SubType::NotificationLadyPodiumtWon:
        case SubType::NotificationApartmentContestWon:
        case SubType::NotificationFTVPodiumWon:
        case SubType::NotificationAuctionRefundDollars:
        case SubType::NotificationAuctionRefundCredits:
        case SubType::NotificationPartyPodiumWon:
        case SubType::NotificationPartyPhotoContestWon:
        case SubType::NotificationLeagueContestWon:
        case SubType::NotificationFashionPodiumWon:
        case SubType::NotificationPageantWonDuels:
        case SubType::NotificationPageantWonDuelsWithKeys:
        case SubType::NotificationDailyTasksCompensation:
        case SubType::NotificationLeagueContestWonNew: return RewardPart::Amounts;
        case SubType::NotificationAuctionWonItem:
        case SubType::NotificationAppreciacionGift: return RewardPart::ItemPictures;
        case SubType::NotificationSpecialOfferWon: return RewardPart::SpecialPicture;
        default: return RewardPart::None;
    }
}

// The kinds listed here also have a sentence in ClubMessageText. A club message, an invitation and
// an application fall to false, so ClubSenderLine shows the lady's name for them.
bool IsClubNotice(const MessageData& m) {
    switch (m.subType) {
        case SubType::ClubInvitationRejected:
        case SubType::ClubApplicationRejected:
        case SubType::ClubFashionShowParticipation:
        case SubType::ClubInvitationAccepted:
        case SubType::ClubApplicationAccepted:
        case SubType::ClubKickedOut:
        case SubType::ClubLadyLeft:
        case SubType::ClubLadyBecomesLeader:
        case SubType::ClubLadyDemotedLeaderAuto:
        case SubType::ClubLadyNewLeaderAuto:
        case SubType::ClubRoleChange:
        case SubType::ClubActivatedTalent: return true;
        default: return false;
    }
}

std::string ClubSenderLine(const MessageData& m) {
    return IsClubNotice(m) ? Translate("global_admin_name") : Plain(m.ladyName);
}

std::string ClubMessageText(const MessageData& m) {
    const std::string club = MarkedName(m.guildName);
    const std::string name = MarkedName(m.ladyName);
    switch (m.subType) {
        case SubType::ClubMessage:
            return Translate("messages_clubs_message_text", Plain(m.guildName), IsolatedPlain(m.message));
        case SubType::ClubInvitation:
            // The message is trimmed while it is still bare, before the isolation is applied; the
            // outer trim then removes spaces at the ends of the finished sentence. The application
            // below is treated the same way.
            return Trimmed(Translate("messages_clubs_invitation_text", club, IsolatedPlain(Trimmed(m.message))));
        case SubType::ClubApplication:
            return Trimmed(Translate("messages_clubs_application_text", IsolatedPlain(Trimmed(m.message))));
        case SubType::ClubInvitationRejected: return Translate("messages_clubs_invite_rejected_lady", name);
        case SubType::ClubApplicationRejected: return Translate("messages_clubs_application_rejected", club);
        case SubType::ClubFashionShowParticipation: return Translate("messages_clubs_show_participation");
        case SubType::ClubInvitationAccepted: return Translate("messages_clubs_lady_accept_invite", name);
        case SubType::ClubApplicationAccepted: return Translate("messages_clubs_application_accepted", club);
        case SubType::ClubKickedOut: return Translate("messages_clubs_kicked_out", club);
        case SubType::ClubLadyLeft: return Translate("messages_clubs_lady_left", name);
        case SubType::ClubLadyBecomesLeader: return Translate("messages_clubs_lady_new_leader", club);
        case SubType::ClubLadyDemotedLeaderAuto: return Translate("messages_clubs_lady_demoted_leader");
        case SubType::ClubLadyNewLeaderAuto: return Translate("messages_clubs_auto_promote_leader");
        case SubType::ClubRoleChange:
            // Two people appear here: initiatorLadyName is the marked one, while ladyName, marked
            // in other sentences, is just escaped.
            return Translate("messages_clubs_role_changed", MarkedName(m.initiatorLadyName), Plain(m.ladyName),
                             Plain(m.newRoleName));
        case SubType::ClubActivatedTalent:
            return Translate("messages_clubs_activated_talent", name, Plain(m.activatedTalentName));
        default: return Plain(m.message);
    }
}

std::string DuelResultText(const MessageData& m) {
    using Opponent = MessageData::OpponentType;
    // The plain name serves opponent types other than the two below. A player's name is marked
    // instead, and a supermodel's gets her level: "Eva" at level "7" becomes "Eva(7)".
    std::string opponent = Plain(m.duelOpponentName);
    if (m.duelOpponentType == Opponent::Player) {
        opponent = MarkedName(m.duelOpponentName);
    } else if (m.duelOpponentType == Opponent::Supermodel) {
        // The name is escaped already at this point, so just the level still needs it.
        opponent = Format("{0}({1})", opponent, Plain(m.duelOpponentLevel));
    }
    // The status is 0 for a draw, 1 for a win and -1 for a loss; isAttacker then picks the
    // sentence for having challenged or having been challenged.
    switch (m.resultStatus) {
        case 0:
            return Translate(m.isAttacker ? "messages_duel_challenge_draw" : "messages_duel_got_challenged_draw",
                             opponent);
        case 1:
            return Translate(m.isAttacker ? "messages_duel_challenge_won" : "messages_duel_got_challenged_won",
                             opponent);
        case -1:
            return Translate(m.isAttacker ? "messages_duel_challenge_lost" : "messages_duel_got_challenged_lost",
                             opponent);
        default: return {};
    }
}

// Counts the whole pieces first, cuts that many from the front and leaves the remainder as the
// last piece. A message of 35000 units at the default 15000 gives pieces of 15000, 15000 and 5000;
// one of 30000 gives two full pieces and an empty one; a short or empty message gives a single
// piece. maxLength must be above 0, since the length is divided by it.
std::vector<std::string> MessageToSubstrings(const std::string& message, size_t maxLength) {
    // Lengths count UTF-16 units, and a cut never falls inside a character, which would show as a broken glyph.
    std::vector<std::string> pieces;
    const size_t whole = static_cast<size_t>(Utf16Length(message)) / maxLength;
    std::string_view rest = message;
    for (size_t index = 0; index < whole; ++index) {
        pieces.push_back(Utf16Prefix(rest, static_cast<int>(maxLength)));
        // The view moves on by the bytes of the piece, not by maxLength, because letters outside
        // ASCII take more than one byte. A piece cut short to spare a character leaves that
        // character at the front of what remains.
        rest.remove_prefix(pieces.back().size());
    }
    pieces.emplace_back(rest);
    return pieces;
}

} // namespace velmora

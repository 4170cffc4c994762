#pragma once

#include <string>

#include "social/mailbox/MessageData.h"

namespace velmora {

/// What a notification shows besides its text.
enum class RewardPart { None, Amounts, ItemPictures, SpecialPicture };

/// The text of a notification, by its kind; names in the accent colour, what players wrote as text.
std::string NotificationText(const MessageData& message);
RewardPart NotificationRewardPart(const MessageData& message);

/// Whether a club message comes from the game rather than from a lady.
bool IsClubNotice(const MessageData& message);
std::string ClubSenderLine(const MessageData& message);
std::string ClubMessageText(const MessageData& message);

/// A duel report's sentence, or empty for a result that is not a win, a draw or a loss.
std::string DuelResultText(const MessageData& message);

/// A long club message in pieces that one label can lay out: the last piece holds the rest, empty after a whole piece.
std::vector<std::string> MessageToSubstrings(const std::string& message, size_t maxLength = 15000);

} // namespace velmora

#pragma once

/// When each mark of the header and footer is due.
namespace velmora::Badges {

bool Home();
bool City();
/// The part of `City` that needs no flags from the server.
bool UnvisitedCompetition();
bool Vip();
bool Events();
bool Popularity();
bool Menu(int unreadChatCount);
bool NewEvents();
bool NewChat();
bool PaymentPromo();
bool Sale();

} // namespace velmora::Badges

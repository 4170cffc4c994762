/*
 * Fills a club's card from one BasicGuildInfo record, replacing every field, so the same card can
 * be shown again for another club.
 */
#include "guilds/duels/ClubCardView.h"

#include "core/text/Utilities.h"

namespace velmora {

REGISTER_COMPONENT(ClubCardView);

void ClubCardView::Show(const BasicGuildInfo& club) {
    guildLogo->Show(club.guildLogoBig, club.guildLogoSmall);
    txtClubName->SetText(club.name);
    txtFame->SetText(Utilities::FormatNumbers(club.fame, true, false));
    txtLevel->SetText(std::to_string(club.level));
    // Members against places: 12 members with a hospitalityStat of 20 read "12/20".
    txtMembers->SetText(std::to_string(club.membersCount) + "/" + std::to_string(club.hospitalityStat));
    txtAverage->SetText(std::to_string(club.averageMemberLevel));
}

} // namespace velmora

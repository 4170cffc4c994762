/*
 * Fills one page from a duel's result, choosing the texts by outcome and hiding the label or the
 * trophy when the result has no fame or no trophy.
 */
#include "notices/server/contests/InformPopupGuildDuelView.h"

#include "core/pictures/IconsManager.h"
#include "core/text/Translation.h"
#include "engine/text/RichText.h"

namespace velmora {

REGISTER_COMPONENT(InformPopupGuildDuelView);

void InformPopupGuildDuelView::PopulateData(const GuildDuelResult& duel) {
    const char* tag = duel.hasWon ? "guilds_duelpopup_won_against" : "guilds_duelpopup_lost_against";
    // The rival's name is escaped so that markup characters in it appear as text.
    Translation::SetText(txtDescription, Translate(tag, EscapeMarkup(duel.rivalName)));
    txtLabel->SetTextTag(duel.hasWon ? "InformPopup_GuildDuel_LabelWon" : "InformPopup_GuildDuel_LabelLost");
    txtLabel->SetActive(duel.fame.has_value());
    if (duel.fame) fameRibbon->Show(*duel.fame);
    imgTrophy->SetActive(duel.trophyId.has_value());
    if (duel.trophyId) imgTrophy->SetSprite(IconsManager::GetIconTrophy(*duel.trophyId));
}

} // namespace velmora

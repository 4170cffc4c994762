#include "events/prize_games/boss/EventBossParticipantView.h"

#include "core/text/Translation.h"
#include "engine/text/RichText.h"

namespace velmora {

REGISTER_COMPONENT(EventBossParticipantView);

void EventBossParticipantView::PopulateData(const Json& entry) {
    txtRank->SetText("#" + entry.TryGetString("rank"));
    // Her name is shown as she wrote it, with her wins beside it.
    txtName->SetText(
        Translate("event_boss_name_wins", EscapeMarkup(entry.TryGetString("lady_name")), entry.TryGetString("wins")));
    ladyId = entry.TryGetString("lady_id");
    playerId = entry.TryGetString("player_id");
}

} // namespace velmora

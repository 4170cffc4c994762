#include "events/prize_games/boss/EventBossParticipantView.h"

#include "base/Unicode.h"
#include "engine/text/RichText.h"

namespace velmora {

REGISTER_COMPONENT(EventBossParticipantView);

void EventBossParticipantView::PopulateData(const Json& entry) {
    txtRank->SetText("#" + entry.TryGetString("rank"));
    // Her name is shown as she wrote it, with her wins beside it, alike in every language; set apart, a name in another
    // script keeps its brackets in place.
    txtName->SetText(EscapeMarkup(Isolated(entry.TryGetString("lady_name"))) + " (" + entry.TryGetString("wins") + ")");
    ladyId = entry.TryGetString("lady_id");
    playerId = entry.TryGetString("player_id");
}

} // namespace velmora

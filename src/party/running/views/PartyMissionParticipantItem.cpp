/*
 * Shows one participant in two labels, her name as it stands and her score formatted as a number;
 * filling again overwrites both.
 */
#include "party/running/views/PartyMissionParticipantItem.h"

#include "core/text/Utilities.h"

namespace velmora {

REGISTER_COMPONENT(PartyMissionParticipantItem);

void PartyMissionParticipantItem::Populate(const PartyMissionParticipantData& participantData) {
    txtParticipantName->SetText(participantData.name);
    txtContributedAmount->SetText(Utilities::FormatNumbers(participantData.currentScore));
}

} // namespace velmora

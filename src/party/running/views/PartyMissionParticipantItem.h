#pragma once

#include "engine/ui/Label.h"
#include "engine/ui/scroll/CellView.h"
#include "party/running/records/PartyMissionData.h"

namespace velmora {

/// One lady who has scored in a group mission, and how much.
class PartyMissionParticipantItem : public CellView {
public:
    void Populate(const PartyMissionParticipantData& participantData);

private:
    PIECE(Label, txtParticipantName);
    PIECE(Label, txtContributedAmount);
};

} // namespace velmora

#pragma once

#include "core/state/records/PartyData.h"

namespace velmora {

/// The card of a running party, which screens below the party center show in their own lists, as the events popup
/// does. It is made from `kTemplate`; a tap takes her to the party.
class PartyCard {
public:
    static constexpr const char* kTemplate = "Prefabs/PartyCenter/RunningPartyCell";

    virtual ~PartyCard() = default;

    /// Shows the party and counts its time down; at its end the card hides.
    virtual void ShowParty(const PartyRef& party) = 0;
};

} // namespace velmora

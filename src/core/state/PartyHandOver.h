#pragma once

#include <cstddef>
#include <string>

#include "base/Json.h"
#include "core/state/records/PartyData.h"

namespace velmora {

/// What other scenes leave for the party center and the planning scenes before they change to them. Each field is
/// named as the scene that reads it calls it.
struct PartyHandOverState {
    /// The party center's next main answer opens `partyOnLoadData` in the running party.
    bool openPartyOnLoad = false;
    /// Kept until it is set again.
    PartyData partyOnLoadData;
    /// The scene that she left her open party for, and how deep the back stack was then: coming back from it by Back,
    /// to the same depth, opens `reopenPartyData` again. Apart from `partyOnLoadData`, which a party tapped elsewhere
    /// sets as she leaves the one she is in.
    std::string reopenPartyFrom;
    size_t reopenPartyDepth = 0;
    PartyData reopenPartyData;
    /// The party center's next main answer, after a party to open, reopens the planning window.
    bool openPlanningOnLoad = false;

    // The step keys and party ids that the planning scenes post with their requests.
    struct {
        std::string PartyPlanningStep = "hiredecorations";
        std::string PartyId;
        Json stepData; ///< The step's answer, from the fiance's outfit.
    } PartyStores;
    struct {
        std::string PartyPlanningStep = "ladyappearance";
    } PartyBeautySalon;
    struct {
        std::string PartyPlanningStep = "gifts";
    } PartyPlanningGifts;
    struct {
        std::string PartyId;
    } PartyStoreBridesmaids;
};

inline PartyHandOverState PartyHandOver;

} // namespace velmora

#pragma once

#include <string>

#include "base/Json.h"
#include "base/Tracked.h"
#include "party/running/records/PartyMissionData.h"

namespace velmora {

class PartyCenterPartyController;

/// Takes her from a mission to where it is played; a follow on social media is counted by the server first.
class PartyMissionRouter : public Tracked {
public:
    explicit PartyMissionRouter(PartyCenterPartyController& controller) : mainController(&controller) {}

    void Route(const PartyMissionData& data);
    void OpenSocialMedia(const std::string& socialMediaType, const std::string& url);

    PartyCenterPartyController* mainController;
    /// The mission routed last.
    PartyMissionData missionData;

private:
    void OnSocialMediaQuestDone(const std::string& url, const Json& answer);
};

} // namespace velmora

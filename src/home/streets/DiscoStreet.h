#pragma once

#include <string>

#include "base/Json.h"
#include "core/net/TapGuard.h"
#include "home/streets/DiscoClub.h"

namespace velmora {

/// The street of the boyfriends' clubs, each of which leads home to her own.
class DiscoStreet : public Component {
private:
    void OnStarted() override;
    void ClubsRequestDone(const Json& groups);
    void TransitionToClub(const DiscoClub& club);

    /// In the order of the server's groups.
    PIECES(DiscoClub, clubs);
    PROPERTY(std::string, audioAmbient, "Sounds/Ambient");
    TapGuard isButtonClicked;
};

} // namespace velmora

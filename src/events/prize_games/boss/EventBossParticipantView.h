#pragma once

#include <string>

#include "base/Json.h"
#include "engine/ui/Label.h"
#include "engine/ui/controls/Button.h"

namespace velmora {

/// A lady of the boss event's ranking, with her wins; a tap opens her profile.
class EventBossParticipantView : public Component {
public:
    void PopulateData(const Json& entry);

    std::string ladyId;
    std::string playerId;
    OPTIONAL_PIECE(Button, button);

private:
    PIECE(Label, txtRank);
    PIECE(Label, txtName);
};

} // namespace velmora

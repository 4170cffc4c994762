#pragma once

#include "engine/ui/Label.h"
#include "engine/ui/controls/Button.h"

namespace velmora {

/// A zone's marker on the levels-and-lives map. Only a zone in state 1 can be played.
class EventLevelsAndLivesStars : public Component {
public:
    void Setup(int zoneIndex, int state, const std::string& label);

    int zone_id = 0;
    int starState = 0;
    Signal<int> onClick;

private:
    void OnCreate() override;

    PIECE(Button, button);
    PIECE(Label, txtNum);
    PIECE(Node, activeImage);
    /// A picture for each state, by its number.
    PIECES(Node, stateColors);
};

} // namespace velmora

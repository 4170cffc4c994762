#pragma once

#include "base/Json.h"
#include "engine/ui/Label.h"

namespace velmora {

/// A sector of the blocks3 wheel: a zone, with the rewards taken of its total, or its completed picture.
class Blocks3WheelPart : public Component {
public:
    void PopulateData(const Json& zone);

    std::string zoneId;

private:
    PIECE(Node, imageComplete);
    PIECE(Node, objContent);
    PIECE(Label, txtCollected);
    PIECE(Label, txtTotalNeeded);
};

} // namespace velmora

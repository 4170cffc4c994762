#pragma once

#include "avatar/models/ModelController.h"

namespace velmora {

/// A flat lady, "Prefabs/Models/FlatLady": the player's own, or any other by her id.
class LadyModelController : public ModelController {
public:
    void BasicGetImagesRequest(const std::string& id) override;
};

} // namespace velmora

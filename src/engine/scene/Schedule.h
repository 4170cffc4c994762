#pragma once

#include <array>
#include <vector>

#include "engine/scene/Component.h"

namespace velmora {

/// Makes the regular calls to the live components whose classes want them.
class Schedule {
public:
    void Add(Component& component);
    /// Starts the components that are new, then makes that stage's calls.
    void Run(Stage stage);

private:
    void StartNewcomers();

    std::array<std::vector<Ref<Component>>, 4> stages;
};

} // namespace velmora

#pragma once

#include <memory>
#include <vector>

#include "engine/scene/Component.h"

namespace velmora {

/// Carries out the destructions that wait for the end of the frame, and frees what has been destroyed.
class Disposal {
public:
    void DestroyLater(Node& node, float delay);
    void RemoveLater(Component& component);
    /// Keeps the memory of a destroyed object until the frame's end, for code of its own that is still running.
    void Bury(std::unique_ptr<Tracked> object);

    /// Only where no game code is on the stack.
    void Run();

private:
    struct Doomed {
        Ref<Node> node;
        double time;
    };

    std::vector<Doomed> nodes;
    std::vector<Ref<Component>> components;
    std::vector<std::unique_ptr<Tracked>> buried;
};

} // namespace velmora

/*
 * Collects nodes and components doomed during a frame, ends the components first and then the
 * nodes that are due, and lastly frees what was buried.
 */
#include "engine/scene/Disposal.h"

#include "engine/time/WorkTally.h"

namespace velmora {

void Disposal::DestroyLater(Node& node, float delay) {
    nodes.push_back({&node, Time::SinceStart() + delay});
}

void Disposal::RemoveLater(Component& component) {
    components.emplace_back(&component);
}

void Disposal::Bury(std::unique_ptr<Tracked> object) {
    buried.push_back(std::move(object));
}

void Disposal::Run() {
    const WorkTally::Stretch disposing(Work::Disposal);
    // By index: what is destroyed may doom more.
    for (size_t index = 0; index < components.size(); ++index) {
        if (Component* component = components[index]) component->RemoveNow();
    }
    components.clear();
    for (size_t index = 0; index < nodes.size(); ++index) {
        // A copy, because DestroyNow can lead to DestroyLater, which may grow `nodes` and move its
        // entries.
        const Doomed doomed = nodes[index];
        if (doomed.node && doomed.time <= Time::SinceStart()) doomed.node->DestroyNow();
    }
    // An entry whose delay still runs keeps its reference and stays for a later run.
    std::erase_if(nodes, [](const Doomed& doomed) { return !doomed.node; });
    while (!buried.empty()) std::exchange(buried, {});
}

} // namespace velmora

#pragma once

#include <map>

#include "play/Client.h"

namespace velmora {

/// What a monkey has reached, and what it has not.
class Coverage {
public:
    Coverage();

    /// Counts a step, for the scene and for every kind of component that is at work.
    void NoteStep();
    void NoteTap(const Node& node) { ++counts["control"][node.Path()]; }

    /// Adds lines of "KIND COUNT NAME" to monkey.txt in the run's folder, which tools/soak sums up.
    void Save(const Run& run, const Client& client);

private:
    std::map<std::string, std::map<std::string, int>> counts;
    /// Every registered type, and the steps at which one of its kind was at work, by the same place.
    std::vector<ComponentType*> types;
    std::vector<int> stepsWithType;
};

} // namespace velmora

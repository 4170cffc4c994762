#include "base/Tracked.h"

#include <vector>

namespace velmora {
namespace {

struct Slots {
    std::vector<uint32_t> generations{0}; // Slot 0 stands for nothing.
    std::vector<uint32_t> unused;
};

// Never destroyed, since static objects that are tracked may outlive any other static.
Slots& AllSlots() {
    static Slots* slots = new Slots;
    return *slots;
}

} // namespace

void Tracked::Track() {
    Slots& slots = AllSlots();
    if (slots.unused.empty()) {
        handle.slot = static_cast<uint32_t>(slots.generations.size());
        slots.generations.push_back(0);
        generations = slots.generations.data();
    } else {
        handle.slot = slots.unused.back();
        slots.unused.pop_back();
    }
    handle.generation = generations[handle.slot];
}

void Tracked::Expire() {
    if (IsExpired()) return;
    ++generations[handle.slot];
    AllSlots().unused.push_back(handle.slot);
    handle = {};
}

Tracked* Forever() {
    static Lifetime* owner = new Lifetime;
    return owner;
}

} // namespace velmora

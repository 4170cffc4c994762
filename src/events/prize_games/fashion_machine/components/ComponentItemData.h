#pragma once

#include <memory>
#include <optional>
#include <string>

#include "base/Json.h"
#include "base/OrderedMap.h"
#include "core/state/records/Places.h"

namespace velmora {

/// Component key ("component_2") to a count: what she owns, or what a price asks.
using ComponentCounts = OrderedMap<std::string, int>;

/// The components of one kind that the player owns, as the machine's rewards gave them.
struct ComponentItemData {
    MachineComponentType componentType = MachineComponentType::Lady;
    ComponentCounts totalComponentsData;
    std::optional<std::string> name;

    /// Adds or replaces a count for each key of the object.
    void GetComponents(const Json& components);
    /// The server's name for the kind, or else the kind's own.
    std::string Title() const;
};

/// Every kind's components, in the order of the popup's rows: Lady, Pet, Furniture, VIP, then any that came later.
class ComponentRepository {
public:
    ComponentRepository();

    /// Reads one kind of the components answer; false for a value without "components".
    bool Read(const Json& kind);
    ComponentItemData* Find(MachineComponentType type) { return records.Find(type); }
    auto begin() const { return records.begin(); }
    auto end() const { return records.end(); }

private:
    OrderedMap<MachineComponentType, ComponentItemData> records;
};

using ComponentRepositoryPtr = std::shared_ptr<ComponentRepository>;

/// Reads a price object, component key to the count that it asks.
ComponentCounts ParseComponentPrice(const Json& components);

/// What she owns of a key. A key that the server did not send counts as none owned.
int OwnedOf(const ComponentCounts& owned, const std::string& key);
/// Whether she owns at least what the price asks of every key.
bool IsThereEnoughMaterial(const ComponentCounts& owned, const ComponentCounts& price);
/// Takes a paid price off her counts: only from the keys she has, and never below none.
void SubtractPrice(ComponentCounts& owned, const ComponentCounts& price);

} // namespace velmora

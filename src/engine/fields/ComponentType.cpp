/*
 * Turns the linker's table of records into component types, finds types by name, and learns a
 * type's fields by watching one instance being built. The constructor of a type looks up its name
 * in the table and adds the type to the list behind `All`. The first `Make` points
 * `recordedFields` at the type's own list, so that the member initialisers of the new component
 * report themselves through `RecordField`; later calls record nothing.
 */
#include "engine/fields/ComponentType.h"

#include <algorithm>
#include <span>
#include <utility>

#include "engine/scene/Component.h"

// The linker's bounds of the table that `REGISTER_COMPONENT` fills; weak, so that a program without components links.
extern "C" {
[[gnu::weak, gnu::visibility("hidden")]] extern const velmora::ComponentRecord __start_velmora_components[];
[[gnu::weak, gnu::visibility("hidden")]] extern const velmora::ComponentRecord __stop_velmora_components[];
}

namespace velmora {
namespace {

std::span<const ComponentRecord> Records() {
    // A weak symbol that nothing defines has a null address, so this asks whether the table
    // exists, not whether it is empty.
    if (!__start_velmora_components) return {};
    return {__start_velmora_components, __stop_velmora_components};
}

/// The records by name, sorted when a template first names a type.
const std::vector<const ComponentRecord*>& ByName() {
    static const auto* byName = [] {
        auto* sorted = new std::vector<const ComponentRecord*>;
        for (const ComponentRecord& record : Records()) sorted->push_back(&record);
        std::ranges::sort(*sorted, {}, &ComponentRecord::name);
        return sorted;
    }();
    return *byName;
}

std::vector<ComponentType*>& Made() {
    static auto* made = new std::vector<ComponentType*>;
    return *made;
}

} // namespace

// The component's own address is not known yet, so the member's is kept until `Make` can subtract it.
void detail::RecordField(const void* member, Field field) {
    field.offset = reinterpret_cast<ptrdiff_t>(member);
    recordedFields->push_back(field);
}

ComponentType::ComponentType(Component* (*construct)(), ComponentType& (*of)()) : construct(construct) {
    // The record is matched by its function's address. A type without a record keeps its default
    // name, and `Named` cannot find it.
    const auto record = std::ranges::find(Records(), of, &ComponentRecord::type);
    if (record != Records().end()) name = record->name;
    Made().push_back(this);
}

ComponentType* ComponentType::Named(std::string_view name) {
    const std::vector<const ComponentRecord*>& byName = ByName();
    // The search gives the first name that is not less than the wanted one, hence the equality
    // check: with "Button" and "Label" registered, "Image" lands on "Label" and must give null.
    const auto found = std::ranges::lower_bound(byName, name, {}, &ComponentRecord::name);
    return found == byName.end() || (*found)->name != name ? nullptr : &(*found)->type();
}

const std::vector<ComponentType*>& ComponentType::All() {
    return Made();
}

std::vector<ComponentType*> ComponentType::Registered() {
    std::vector<ComponentType*> types;
    for (const ComponentRecord& record : Records()) types.push_back(&record.type());
    return types;
}

std::unique_ptr<Component> ComponentType::Make() {
    // The outer list is put back afterwards because a constructor may make another component.
    // Setting null for a known type matters too: otherwise the inner component's fields would end
    // up in the outer type's list.
    auto* const outer = std::exchange(detail::recordedFields, areFieldsKnown ? nullptr : &fields);
    std::unique_ptr<Component> component(construct());
    detail::recordedFields = outer;

    if (!std::exchange(areFieldsKnown, true)) {
        // Until now an offset holds a member's absolute address: 0x1010 in a component at 0x1000
        // becomes 16.
        for (Field& field : fields) field.offset -= reinterpret_cast<ptrdiff_t>(component.get());
    }
    component->type = this;
    return component;
}

const std::vector<Field>& ComponentType::Fields() {
    // The component is made just for its fields and destroyed at once.
    if (!areFieldsKnown) Make();
    return fields;
}

const Field* ComponentType::FindField(std::string_view fieldName) {
    const auto found = std::ranges::find(Fields(), fieldName, &Field::name);
    return found == fields.end() ? nullptr : &*found;
}

} // namespace velmora

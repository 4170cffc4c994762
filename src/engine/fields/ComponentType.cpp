#include "engine/fields/ComponentType.h"

#include <map>
#include <utility>

#include "engine/scene/Component.h"

namespace velmora {
namespace {

struct Registry {
    std::vector<ComponentType*> all;
    std::map<std::string_view, ComponentType*> byName;
};

Registry& Types() {
    static auto* registry = new Registry;
    return *registry;
}

} // namespace

// The component's own address is not known yet, so the member's is kept until `Make` can subtract it.
void detail::RecordField(const void* member, Field field) {
    field.offset = reinterpret_cast<ptrdiff_t>(member);
    recordedFields->push_back(field);
}

ComponentType::ComponentType(Component* (*construct)()) : construct(construct) {
    Types().all.push_back(this);
}

ComponentType* ComponentType::Named(std::string_view name) {
    const auto found = Types().byName.find(name);
    return found == Types().byName.end() ? nullptr : found->second;
}

const std::vector<ComponentType*>& ComponentType::All() {
    return Types().all;
}

bool ComponentType::Register(std::string_view className) {
    name = className;
    return Types().byName.emplace(name, this).second;
}

std::unique_ptr<Component> ComponentType::Make() {
    auto* const outer = std::exchange(detail::recordedFields, areFieldsKnown ? nullptr : &fields);
    std::unique_ptr<Component> component(construct());
    detail::recordedFields = outer;

    if (!std::exchange(areFieldsKnown, true)) {
        for (Field& field : fields) field.offset -= reinterpret_cast<ptrdiff_t>(component.get());
    }
    component->type = this;
    return component;
}

const std::vector<Field>& ComponentType::Fields() {
    if (!areFieldsKnown) Make();
    return fields;
}

const Field* ComponentType::FindField(std::string_view fieldName) {
    const auto found = std::ranges::find(Fields(), fieldName, &Field::name);
    return found == fields.end() ? nullptr : &*found;
}

} // namespace velmora

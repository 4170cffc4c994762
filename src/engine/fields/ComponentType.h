#pragma once

#include <memory>
#include <string_view>
#include <vector>

#include "engine/fields/Field.h"

namespace velmora {

class ComponentType;

/// A component's class name and the way to its type, as `REGISTER_COMPONENT` leaves it.
struct ComponentRecord {
    std::string_view name;
    ComponentType& (*type)();
};

} // namespace velmora

/// Makes a component known to templates by its class name. Goes in its source file, inside the namespace. It leaves a
/// record that the linker gathers with the others into one table, so that no code runs for it as the program starts:
/// the type is made when a template first names it.
#define REGISTER_COMPONENT(Type)                                                                           \
    VELMORA_IN_COMPONENT_TABLE static constinit const ::velmora::ComponentRecord componentRecord##Type = { \
        #Type, &::velmora::ComponentType::Of<Type>}
#define VELMORA_IN_COMPONENT_TABLE [[gnu::used, gnu::retain, gnu::section("velmora_components")]]

namespace velmora {

class Component;

/// What the engine knows of one class of components: how to make one, its fields and its live instances.
class ComponentType {
public:
    template <class T>
    static ComponentType& Of() {
        static auto* type = new ComponentType([]() -> Component* { return new T; }, &Of<T>);
        return *type;
    }

    /// The registered type of that name, or null.
    static ComponentType* Named(std::string_view name);
    /// The types made so far, which are all those that have had instances.
    static const std::vector<ComponentType*>& All();
    /// Every registered type, made now if it was not yet.
    static std::vector<ComponentType*> Registered();

    std::string_view Name() const { return name; }

    /// A component without a node.
    std::unique_ptr<Component> Make();

    const std::vector<Field>& Fields();
    const Field* FindField(std::string_view fieldName);

    /// In no particular order.
    const std::vector<Component*>& Instances() const { return instances; }

private:
    friend class Component;
    friend class Schedule;

    ComponentType(Component* (*construct)(), ComponentType& (*of)());

    Component* (*construct)();
    std::string_view name = "an unregistered component";
    std::vector<Field> fields;
    bool areFieldsKnown = false;
    std::vector<Component*> instances;
    /// The regular calls that this class turned out not to override, a bit for each `Stage`.
    unsigned unusedStages = 0;
};

} // namespace velmora

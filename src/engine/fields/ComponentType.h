#pragma once

#include <memory>
#include <string_view>
#include <vector>

#include "engine/fields/Field.h"

/// Makes a component known to templates by its class name. Goes in its source file, inside the namespace.
#define REGISTER_COMPONENT(Type) \
    [[maybe_unused]] static const bool isRegistered##Type = ::velmora::ComponentType::Of<Type>().Register(#Type)

namespace velmora {

class Component;

/// What the engine knows of one class of components: how to make one, its fields and its live instances.
class ComponentType {
public:
    template <class T>
    static ComponentType& Of() {
        static auto* type = new ComponentType([]() -> Component* { return new T; });
        return *type;
    }

    /// The registered type of that name, or null.
    static ComponentType* Named(std::string_view name);
    static const std::vector<ComponentType*>& All();

    bool Register(std::string_view className);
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

    explicit ComponentType(Component* (*construct)());

    Component* (*construct)();
    std::string_view name = "an unregistered component";
    std::vector<Field> fields;
    bool areFieldsKnown = false;
    std::vector<Component*> instances;
    /// The regular calls that this class turned out not to override, a bit for each `Stage`.
    unsigned unusedStages = 0;
};

} // namespace velmora

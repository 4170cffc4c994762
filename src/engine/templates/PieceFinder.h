#pragma once

#include <map>
#include <optional>
#include <vector>

#include "engine/scene/Component.h"
#include "engine/templates/Blueprint.h"

namespace velmora {

/// Decides which node or component of a blueprint fills each piece of its components.
class PieceFinder {
public:
    explicit PieceFinder(const Blueprint& blueprint);

    /// Throws `TemplateError`, naming every required piece that stays empty.
    std::vector<Blueprint::Binding> FindAll();

private:
    using Target = Blueprint::Target;
    using Plan = Blueprint::ComponentPlan;

    std::vector<Target> ByName(const Plan& plan, const Field& field);
    std::vector<Target> ByPaths(const Plan& plan, const Field& field, const Element::Attribute& paths);
    std::vector<Target> Below(int top, std::string_view path, const Field& field);
    std::optional<Target> OnNode(int node, const Field& field);
    void KeepBest(std::vector<Target>& targets, const Plan& plan, const Field& field) const;

    const Blueprint& blueprint;
    /// Blank objects, for asking a piece whether it takes their type: one a type, and for each component its type's.
    Node sampleNode;
    std::map<ComponentType*, std::unique_ptr<Component>> samplesByType;
    std::vector<Component*> samples;
};

} // namespace velmora

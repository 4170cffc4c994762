#pragma once

#include <functional>
#include <memory>
#include <ranges>
#include <string>
#include <vector>

#include "engine/templates/Element.h"
#include "engine/templates/NodeValues.h"

namespace velmora {

/// A template with every value parsed and every piece found, so that making an instance only copies.
struct Blueprint {
    struct NodePlan {
        /// Kept names (`KeptName`), as the tag is. A kept name ends in a null, so it is held by its start alone.
        const char* name = "";
        const char* tag = "";
        /// Kept (`NodeValues::Kept`).
        const NodeValues* values = nullptr;
        int parent = -1;
        /// Its components lie together, each node's before its children's.
        int firstComponent = 0;
        int componentsEnd = 0;

        auto Components() const { return std::views::iota(firstComponent, componentsEnd); }
    };

    /// A value that the template gives a field, one of `values`.
    using Property = std::pair<const Field*, const void*>;

    struct ComponentPlan {
        ComponentType* type = nullptr;
        int node = 0;
        bool isEnabled = true;
        /// Its properties lie together in the blueprint's, each component's before the next one's.
        int firstProperty = 0;
        int propertiesEnd = 0;
    };

    /// A node, or with `component` one of its components.
    struct Target {
        int node = 0;
        int component = -1;
    };

    struct Binding {
        int component;
        const Field* field;
        Target target;
    };

    /// From an expanded template. Throws `TemplateError`. A blueprint is kept for as long as the game runs, so it holds
    /// only what making an instance needs, in a few lists that take no more room than that: a list for each component
    /// would take a block of the heap each, and there are tens of thousands of them.
    static Blueprint Compile(const Element& root);

    /// Compiles a template a few nodes at a time.
    class Compiler;

    /// Makes an instance a few nodes at a time.
    class Builder;

    std::unique_ptr<Node> Build() const;
    /// Makes the components of the type that a new instance would show at once, enabled on a node that is active with
    /// all its parents, one after another from the `first`th of all the plans, and hands each to `look` until it
    /// returns false. They are on no node, and go when `look` returns. Returns the plan to go on from, or -1 once all
    /// have been looked at.
    int LookAtShown(const ComponentType& type, int first, const std::function<bool(Component&)>& look) const;

    /// Parents come before their children.
    std::vector<NodePlan> nodes;
    std::vector<ComponentPlan> components;
    std::vector<Property> properties;
    /// What the properties give, each once: a template repeats most of its values, in the rows of a list and the parts
    /// that it nests.
    std::vector<std::shared_ptr<const void>> values;
    std::vector<Binding> bindings;
};

/// Compiles a template a few nodes at a time, so that a large one can be spread over frames. The element must
/// outlive it, since the plans keep views of its texts until they are parsed.
class Blueprint::Compiler {
public:
    explicit Compiler(const Element& root);
    Compiler(const Compiler&) = delete;
    ~Compiler();

    /// Compiles up to that many more nodes, then finds the pieces of as many components, and tells whether all is
    /// done. Throws `TemplateError`, also for a piece that stays empty.
    bool Advance(int nodes);
    /// Once it has advanced to the end.
    Blueprint Take();

private:
    struct Walk;

    void TakeProperties();

    Blueprint blueprint;
    std::unique_ptr<Walk> walk;
};

/// Makes an instance of a blueprint a few nodes, components or bindings at a time, so that a large scene can be made
/// over frames. The instance has no parent until it is taken, so nothing in it is created, enabled or started before
/// that. The blueprint must outlive it.
class Blueprint::Builder {
public:
    explicit Builder(const Blueprint& blueprint);

    /// Makes up to that many more of its nodes, components and bindings, and tells whether the instance is whole.
    bool Advance(int steps);
    /// Once it has advanced to the end.
    std::unique_ptr<Node> Take();

private:
    const Blueprint& blueprint;
    std::unique_ptr<Node> root;
    std::vector<Node*> madeNodes;
    std::vector<Component*> madeComponents;
    size_t boundCount = 0;
};

} // namespace velmora

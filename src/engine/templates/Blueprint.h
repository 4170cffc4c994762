#pragma once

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
        NodeValues values;
        int parent = -1;
        /// Its components lie together, each node's before its children's.
        int firstComponent = 0;
        int componentsEnd = 0;

        auto Components() const { return std::views::iota(firstComponent, componentsEnd); }
    };

    /// A value that the template gives a field.
    using Property = std::pair<const Field*, std::shared_ptr<const void>>;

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

    std::unique_ptr<Node> Build() const;

    /// Parents come before their children.
    std::vector<NodePlan> nodes;
    std::vector<ComponentPlan> components;
    std::vector<Property> properties;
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

} // namespace velmora

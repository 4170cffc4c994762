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
    /// What compiling a template notes of its nodes and components besides their plans, for finding the pieces alone.
    struct Notes {
        struct Node {
            /// The file that gave it its name.
            std::string_view file;
            int depth = 0;
            /// One past its last descendant.
            int end = 0;
        };
        struct Component {
            std::string name;
            Source source;
            /// The pieces that the template points somewhere itself.
            OrderedMap<const Field*, Element::Attribute> piecePaths;
            /// Its properties, until the blueprint takes them all into one list.
            std::vector<Blueprint::Property> properties;
        };

        /// As the blueprint's nodes and components.
        std::vector<Node> nodes;
        std::vector<Component> components;
    };

    PieceFinder(const Blueprint& blueprint, const Notes& notes);

    /// Throws `TemplateError`, naming every required piece that stays empty.
    std::vector<Blueprint::Binding> FindAll();
    /// Finds the pieces of up to that many more components, and tells whether it has found all, so that a large
    /// template's can be spread over frames. Throws as `FindAll` does.
    bool FindSome(int components);
    /// What it has found.
    std::vector<Blueprint::Binding> TakeBindings() { return std::move(bindings); }

private:
    using Target = Blueprint::Target;

    std::vector<Target> ByName(int component, const Field& field);
    std::vector<Target> ByPaths(int component, const Field& field, const Element::Attribute& paths);
    std::vector<Target> Below(int top, std::string_view path, const Field& field);
    std::optional<Target> OnNode(int node, const Field& field);
    void KeepBest(std::vector<Target>& targets, int component, const Field& field) const;

    const Blueprint& blueprint;
    const Notes& notes;
    /// Blank objects, for asking a piece whether it takes their type: one a type, and for each component its type's.
    Node sampleNode;
    std::map<ComponentType*, std::unique_ptr<Component>> samplesByType;
    std::vector<Component*> samples;
    /// The next component whose pieces are to be found.
    int next = 0;
    std::vector<Blueprint::Binding> bindings;
};

} // namespace velmora

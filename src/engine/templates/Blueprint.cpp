/*
 * Compiles a template's elements into flat lists of plans and builds nodes from them. The compiler
 * goes depth first, so a parent's plan stands before those of its children; what is needed only on
 * the way sits in notes until PieceFinder has turned the piece paths into bindings. The builder
 * then makes all nodes, all components and all bindings, in that order. Both keep their place
 * between calls to Advance, so the work can be spread out. Property values are parsed once, owned
 * by the blueprint and read through bare pointers at each build.
 */
#include "engine/templates/Blueprint.h"

#include <fmt/format.h>

#include <limits>
#include <map>

#include "engine/scene/Component.h"
#include "engine/templates/PieceFinder.h"

namespace velmora {
namespace {

/// The values parsed so far, by their kind and text, and those read from children. The plans share one of each, which
/// cannot change, and the blueprint takes them all.
class ParsedValues {
public:
    // The kind is part of the key, so the same text under two kinds is parsed twice. If parsing
    // throws, the entry stays null and the next call with that text tries again.
    const void* Parse(const PropertyAccess& property, std::string_view text) {
        const void*& value = known[{&property, text}];
        if (!value) value = Keep(property.parse(text));
        return value;
    }

    // The pointer stays good when the list grows or is taken, since only the shared_ptrs move and
    // not the values.
    const void* Keep(std::shared_ptr<const void> value) { return kept.emplace_back(std::move(value)).get(); }
    std::vector<std::shared_ptr<const void>> Take() { return std::move(kept); }

private:
    /// The texts are the template's, which outlives this.
    std::map<std::pair<const PropertyAccess*, std::string_view>, const void*> known;
    std::vector<std::shared_ptr<const void>> kept;
};

/// Adds the plans of one element's node and components to a blueprint.
class NodeCompiler {
public:
    using Notes = PieceFinder::Notes;

    NodeCompiler(Blueprint& blueprint, Notes& notes, ParsedValues& parsed, const Element& element, int parent)
        : blueprint(blueprint),
          notes(notes),
          parsed(parsed),
          element(element),
          index(static_cast<int>(blueprint.nodes.size())) {
        const Element::Attribute* name = element.attributes.Find("name");
        const auto components = static_cast<int>(blueprint.components.size());
        // The range of components starts empty at the end of the list and grows with ComponentOf:
        // if five exist already, it is 5 to 5, and two more make it 5 to 7.
        blueprint.nodes.push_back({.parent = parent, .firstComponent = components, .componentsEnd = components});
        notes.nodes.push_back({.file = (name ? name->source : element.source).file,
                               .depth = parent < 0 ? 0 : notes.nodes[parent].depth + 1});
    }

    /// Its own node and components, before any of its children.
    void CompileOwn() {
        // Comes before the attributes, which are offered to the components found here.
        AddComponents();
        NodeValues values;
        for (const auto& [name, attribute] : element.attributes) {
            // AddComponents has already used these two.
            if (name == "controller" || name == "with") continue;
            Reporting(name, attribute, [&] { SetAttribute(name, attribute, values); });
        }
        Plan().values = &values.Kept();
    }

    /// The compiler of its next child, once its own node is compiled; null after the last.
    std::unique_ptr<NodeCompiler> NextChild() {
        while (nextChild < element.children.size()) {
            const Element& child = element.children[nextChild++];
            // Additions became components of this node in AddComponents and are no child nodes.
            if (!child.IsAddition()) return std::make_unique<NodeCompiler>(blueprint, notes, parsed, child, index);
        }
        // One past the last node of this subtree. Depth first, the descendants follow directly:
        // node 2 with three of them holds 3 to 5 and ends at 6.
        notes.nodes[index].end = static_cast<int>(blueprint.nodes.size());
        return nullptr;
    }

private:
    // Looked up by index each time, as a reference would dangle once the list of nodes grows.
    Blueprint::NodePlan& Plan() const { return blueprint.nodes[index]; }

    // Collects the components that the element asks for, then sets the order in which they are
    // offered an attribute: the tag's first, then the controller's, then the rest as they were
    // added. That differs from the order in the plan, where additions come before the controller.
    void AddComponents() {
        if (element.tag != "Node") preferred.push_back(ComponentOf(element.tag, element.source));
        for (const Element& child : element.children) {
            if (child.IsAddition()) CompileAddition(child);
        }
        for (const auto& [name, attribute] : element.attributes) {
            // A dotted name asks for its component as well: `LayoutElement.flex` adds a
            // LayoutElement if the node has none.
            if (Contains(name, ".")) ComponentOf(name.substr(0, name.find('.')), attribute.source);
            if (name != "with") continue;
            for (const std::string_view type : Words(attribute.value)) ComponentOf(type, attribute.source);
        }
        if (const Element::Attribute* controller = element.attributes.Find("controller")) {
            preferred.push_back(ComponentOf(controller->value, controller->source));
        }
        // This repeats the ones pushed above, which does no harm: a component that has refused an
        // attribute refuses it again.
        std::ranges::copy(Plan().Components(), std::back_inserter(preferred));
    }

    /// The node's component of that type (and name, if one is given), added when there is none.
    int ComponentOf(std::string_view typeName, const Source& source, const std::string& name = "") const {
        ComponentType* type = ComponentType::Named(typeName);
        if (!type) throw TemplateError(source, typeName, "no such component is registered");
        for (const int existing : Plan().Components()) {
            std::string& existingName = notes.components[existing].name;
            // Two names conflict only if both are given and differ. Additions of one type named a
            // and b make two components, a request without a name gets the first of them, and a
            // nameless component takes on the first name it is asked for.
            if (blueprint.components[existing].type != type ||
                !(name.empty() || existingName.empty() || existingName == name)) {
                continue;
            }
            if (!name.empty()) existingName = name;
            return existing;
        }
        // Nothing is added to another node while this one's attributes are compiled.
        blueprint.components.push_back({.type = type, .node = index});
        // Grows in step with the blueprint's components, so one index serves both lists;
        // TakeProperties relies on this.
        notes.components.push_back({.name = name, .source = source});
        return Plan().componentsEnd++;
    }

    void CompileAddition(const Element& addition) const {
        const std::string_view type = addition.tag.substr(Element::kAdditionPrefix.size());
        const int component = ComponentOf(type, addition.source, addition.Get("name"));
        for (const auto& [name, attribute] : addition.attributes) {
            if (name != "name") Reporting(name, attribute, [&] { RequireField(component, name, attribute); });
        }
        if (addition.children.empty()) return;

        const std::vector<Field>& fields = blueprint.components[component].type->Fields();
        // Children go as a whole to the first field that can read them. Their value is entered
        // after the attributes and so is assigned after them in a build.
        const auto content =
            std::ranges::find_if(fields, [](auto& field) { return field.property && field.property->read; });
        if (content == fields.end()) addition.Fail("takes no children");
        notes.components[component].properties.emplace_back(&*content, parsed.Keep(content->property->read(addition)));
    }

    void SetAttribute(std::string_view name, const Element::Attribute& attribute, NodeValues& values) const {
        // Nodes share a few hundred names and tags, and the blueprints that hold them stay.
        if (name == "name" || name == "tag") {
            (name == "name" ? Plan().name : Plan().tag) = KeptName(attribute.value).data();
            return;
        }
        // The node's own values come before any component's fields, so a field with the same name
        // as one of them needs the dotted form or an addition.
        if (values.Set(name, attribute.value)) return;
        if (const size_t dot = name.find('.'); dot != std::string::npos) {
            // The component is named outright, so no other one is tried and a missing field is an
            // error.
            return RequireField(ComponentOf(name.substr(0, dot), attribute.source), name.substr(dot + 1), attribute);
        }
        for (const int component : preferred) {
            if (SetField(component, name, attribute)) return;
        }
        // Any element may say `flex` and the like, and gets a `LayoutElement` for it.
        if (ComponentType::Named("LayoutElement")->FindField(name)) {
            return RequireField(ComponentOf("LayoutElement", attribute.source), name, attribute);
        }
        throw std::invalid_argument(fmt::format("nothing on this {} has such a property", element.tag));
    }

    // Returns false if the component has no such field, so that the caller can offer the attribute
    // elsewhere. A value that does not parse throws instead, and ends the search.
    bool SetField(int component, std::string_view name, const Element::Attribute& attribute) const {
        Blueprint::ComponentPlan& plan = blueprint.components[component];
        const Field* field = plan.type->FindField(name);
        if (name == "enabled") {
            plan.isEnabled = PropertyTraits<bool>::Parse(attribute.value);
        } else if (field && field->piece) {
            // Only noted for now, since the path may lead to a node that is not compiled yet. A
            // second path for the same field replaces the first.
            notes.components[component].piecePaths[field] = attribute;
        } else if (field && field->property->parse) {
            notes.components[component].properties.emplace_back(field, parsed.Parse(*field->property, attribute.value));
        } else {
            return false;
        }
        return true;
    }

    void RequireField(int component, std::string_view name, const Element::Attribute& attribute) const {
        if (SetField(component, name, attribute)) return;
        throw std::invalid_argument(
            fmt::format("{} has no such property", blueprint.components[component].type->Name()));
    }

    // Adds the attribute's name and its place in the template to errors that know neither.
    static void Reporting(std::string_view name, const Element::Attribute& attribute, const auto& action) {
        try {
            action();
        } catch (const std::exception& error) {
            throw TemplateError(attribute.source, name, error.what());
        }
    }

    Blueprint& blueprint;
    Notes& notes;
    ParsedValues& parsed;
    const Element& element;
    const int index;
    size_t nextChild = 0;
    /// The components in the order in which they are offered an attribute.
    std::vector<int> preferred;
};

} // namespace

/// The nodes that are begun and not finished, from the root down to the one being compiled.
struct Blueprint::Compiler::Walk {
    PieceFinder::Notes notes;
    ParsedValues parsed;
    std::vector<std::unique_ptr<NodeCompiler>> path;
    /// Once every node is compiled, the pieces are found, a few components at a time too.
    std::optional<PieceFinder> finder;
};

Blueprint Blueprint::Compile(const Element& root) {
    Compiler compiler(root);
    compiler.Advance(std::numeric_limits<int>::max());
    return compiler.Take();
}

// The root element is compiled right here and does not count toward the nodes of Advance. The
// elements are referred to and not copied, so they must outlive the compiler.
Blueprint::Compiler::Compiler(const Element& root) : walk(std::make_unique<Walk>()) {
    walk->path.push_back(std::make_unique<NodeCompiler>(blueprint, walk->notes, walk->parsed, root, -1));
    walk->path.back()->CompileOwn();
}

Blueprint::Compiler::~Compiler() = default;

// Returns true once the nodes are compiled and the pieces found. The path keeps the place between
// calls, and whatever is left of the count after the last node goes to the pieces.
bool Blueprint::Compiler::Advance(int nodes) {
    std::vector<std::unique_ptr<NodeCompiler>>& path = walk->path;
    while (!path.empty()) {
        std::unique_ptr<NodeCompiler> child = path.back()->NextChild();
        if (!child) {
            path.pop_back();
            continue;
        }
        child->CompileOwn();
        path.push_back(std::move(child));
        // Tested after the work, so each call gets on by at least one node while any remain. If
        // that was the last one, the next call finds out and turns to the pieces.
        if (--nodes <= 0) return false;
    }
    // Finding a component's pieces costs about what compiling a node does.
    if (!walk->finder) walk->finder.emplace(blueprint, walk->notes);
    return walk->finder->FindSome(nodes);
}

Blueprint Blueprint::Compiler::Take() {
    // Catches up on the pieces but not on nodes, so Advance must have come past the last node
    // before.
    if (!walk->finder) walk->finder.emplace(blueprint, walk->notes);
    walk->finder->FindSome(std::numeric_limits<int>::max());
    blueprint.bindings = walk->finder->TakeBindings();
    TakeProperties();
    blueprint.values = walk->parsed.Take();
    blueprint.values.shrink_to_fit();
    blueprint.nodes.shrink_to_fit();
    blueprint.components.shrink_to_fit();
    blueprint.bindings.shrink_to_fit();
    return std::move(blueprint);
}

// Joins the lists of the components into one, where each plan keeps its range: 2, 0 and 3
// properties become 0 to 2, 2 to 2 and 2 to 5. Counting first makes the room exact.
void Blueprint::Compiler::TakeProperties() {
    std::vector<PieceFinder::Notes::Component>& notes = walk->notes.components;
    size_t count = 0;
    for (const auto& component : notes) count += component.properties.size();
    blueprint.properties.reserve(count);
    for (size_t index = 0; index < notes.size(); ++index) {
        ComponentPlan& plan = blueprint.components[index];
        plan.firstProperty = static_cast<int>(blueprint.properties.size());
        std::ranges::move(notes[index].properties, std::back_inserter(blueprint.properties));
        plan.propertiesEnd = static_cast<int>(blueprint.properties.size());
    }
}

std::unique_ptr<Node> Blueprint::Build() const {
    Builder builder(*this);
    builder.Advance(std::numeric_limits<int>::max());
    return builder.Take();
}

Blueprint::Builder::Builder(const Blueprint& blueprint) : blueprint(blueprint) {
    madeNodes.reserve(blueprint.nodes.size());
    madeComponents.reserve(blueprint.components.size());
}

// The lengths of the made lists are the place to resume from. With 3 nodes, 4 components, 2
// bindings and 5 steps a call, the first call makes the nodes and two components, and the second
// does the rest and returns true.
bool Blueprint::Builder::Advance(int steps) {
    for (; madeNodes.size() < blueprint.nodes.size(); --steps) {
        if (steps <= 0) return false;
        const NodePlan& plan = blueprint.nodes[madeNodes.size()];
        auto node = std::make_unique<Node>();
        node->name = plan.name;
        node->tag = plan.tag;
        plan.values->ApplyTo(*node);
        madeNodes.push_back(node.get());
        if (root) {
            // The parent is already made, as its plan comes earlier. The root owns the tree, and
            // madeNodes only points into it.
            madeNodes[plan.parent]->Adopt(std::move(node));
        } else {
            root = std::move(node);
        }
    }

    for (; madeComponents.size() < blueprint.components.size(); --steps) {
        if (steps <= 0) return false;
        const ComponentPlan& plan = blueprint.components[madeComponents.size()];
        std::unique_ptr<Component> component = plan.type->Make();
        // Values are assigned before the component is attached, so the node receives it with its
        // properties set.
        for (int property = plan.firstProperty; property < plan.propertiesEnd; ++property) {
            const auto& [field, value] = blueprint.properties[property];
            field->property->assign(component->Address(*field), value);
        }
        component->SetEnabled(plan.isEnabled);
        madeComponents.push_back(madeNodes[plan.node]->Attach(std::move(component)));
    }

    // Bindings come last because they may join any two places in the tree.
    for (; boundCount < blueprint.bindings.size(); --steps) {
        if (steps <= 0) return false;
        const auto& [component, field, target] = blueprint.bindings[boundCount++];
        Tracked* piece = madeNodes[target.node];
        // A negative component index means that the piece is the node itself.
        if (target.component >= 0) piece = madeComponents[target.component];
        field->piece->add(madeComponents[component]->Address(*field), piece);
    }
    return true;
}

// Meant for after Advance has returned true; before that, the tree is incomplete. The builder
// keeps no root afterward.
std::unique_ptr<Node> Blueprint::Builder::Take() {
    return std::move(root);
}

// Shows `look` a temporary component for each enabled one of exactly this type whose node and
// ancestors are all active. It has its properties but neither a node nor bindings, and is gone
// after the call. When `look` returns false, the result is the index to go on from, or -1 if
// nothing follows: of ten components, stopping at 4 gives 5 and stopping at 9 gives -1.
int Blueprint::LookAtShown(const ComponentType& type, int first, const std::function<bool(Component&)>& look) const {
    std::vector<bool> isShown(nodes.size());
    for (size_t index = 0; index < nodes.size(); ++index) {
        const NodePlan& plan = nodes[index];
        // One pass is enough, as the parent's entry is always filled in before its children's.
        isShown[index] = plan.values->IsActive() && (plan.parent < 0 || isShown[plan.parent]);
    }
    const int count = static_cast<int>(components.size());
    for (int index = first; index < count; ++index) {
        const ComponentPlan& plan = components[index];
        if (plan.type != &type || !plan.isEnabled || !isShown[plan.node]) continue;
        std::unique_ptr<Component> component = plan.type->Make();
        for (int property = plan.firstProperty; property < plan.propertiesEnd; ++property) {
            const auto& [field, value] = properties[property];
            field->property->assign(component->Address(*field), value);
        }
        if (!look(*component)) return index + 1 < count ? index + 1 : -1;
    }
    return -1;
}

} // namespace velmora

/*
 * Matches the piece fields of a blueprint's components with the nodes or components that fill
 * them, and gathers the matches as bindings. FindSome goes through the components in order and
 * keeps its place between calls; for a field it follows the paths that the template wrote, or else
 * searches by the field's own name. Both ways collect candidates from a subtree through Below and
 * narrow them with KeepBest. The blueprint and the notes are held by reference, so they have to
 * outlive the finder.
 */
#include "engine/templates/PieceFinder.h"

#include <fmt/format.h>
#include <limits>

namespace velmora {

PieceFinder::PieceFinder(const Blueprint& blueprint, const Notes& notes) : blueprint(blueprint), notes(notes) {
    // The samples run parallel to the blueprint's components, so a component's index also finds
    // its sample; components of one type share one object.
    for (const Blueprint::ComponentPlan& plan : blueprint.components) {
        std::unique_ptr<Component>& sample = samplesByType[plan.type];
        if (!sample) sample = plan.type->Make();
        samples.push_back(sample.get());
    }
}

std::vector<Blueprint::Binding> PieceFinder::FindAll() {
    FindSome(std::numeric_limits<int>::max());
    return TakeBindings();
}

bool PieceFinder::FindSome(int components) {
    for (; next < std::ssize(blueprint.components); ++next) {
        // The loop's end is tested before the budget: with 5 components, FindSome(3) does three
        // and returns false, the next FindSome(3) does two and returns true, while FindSome(5)
        // returns true at once.
        if (components-- <= 0) return false;
        const int index = next;
        ComponentType& type = *blueprint.components[index].type;
        std::vector<std::string> missing;
        for (const Field& field : type.Fields()) {
            if (!field.piece) continue;
            const Element::Attribute* paths = notes.components[index].piecePaths.Find(&field);
            const std::vector<Target> targets = paths ? ByPaths(index, field, *paths) : ByName(index, field);
            if (targets.empty() && field.isRequired) missing.emplace_back(field.name);
            for (const Target& target : targets) bindings.push_back({index, &field, target});
        }
        if (!missing.empty()) {
            throw TemplateError(notes.components[index].source, type.Name(),
                                "nothing of the right type fills " + Join(missing, ", "));
        }
    }
    return true;
}

std::vector<Blueprint::Target> PieceFinder::ByName(int component, const Field& field) {
    const int node = blueprint.components[component].node;
    std::vector<Target> targets = Below(node, field.name, field);
    KeepBest(targets, component, field);
    if (!targets.empty()) return targets;

    const auto own = OnNode(node, field);
    // Reached only when no name matched. A negative component index means that the target is the
    // node itself, which has no class name to compare.
    const bool isNamedAfterClass =
        own && own->component >= 0 && EqualsIgnoringCase(blueprint.components[own->component].type->Name(), field.name);
    if (isNamedAfterClass) targets.push_back(*own);
    return targets;
}

std::vector<Blueprint::Target> PieceFinder::ByPaths(int component, const Field& field,
                                                    const Element::Attribute& paths) {
    std::vector<Target> all;
    for (const std::string_view path : Words(paths.value)) {
        std::vector<Target> targets;
        // Climbs from the component's own node towards the root and stops at the nearest one whose
        // subtree has a match. The path "." must not climb, or it would settle for any ancestor
        // that fits.
        for (int top = blueprint.components[component].node; top >= 0 && targets.empty();
             top = blueprint.nodes[top].parent) {
            targets = Below(top, path, field);
            if (path == ".") break;
        }
        if (targets.empty()) {
            throw TemplateError(paths.source, field.name, fmt::format("\"{}\" names nothing of the right type", path));
        }
        KeepBest(targets, component, field);
        std::ranges::copy(targets, std::back_inserter(all));
    }
    return all;
}

// Everything at or below `top` that has this name and fits the piece, in the template's order.
std::vector<Blueprint::Target> PieceFinder::Below(int top, std::string_view path, const Field& field) {
    const size_t slash = path.find('/');
    const std::string_view name = path.substr(0, slash);
    std::vector<Target> targets;
    // A node's descendants follow it directly, up to its end, so this range is the whole subtree.
    // For "list/icon", each node named list starts a new search for icon at or below itself.
    for (int node = top; node < notes.nodes[top].end; ++node) {
        const bool isNamed = name == "." ? node == top : blueprint.nodes[node].name == name;
        if (slash != std::string_view::npos) {
            if (isNamed) std::ranges::copy(Below(node, path.substr(slash + 1), field), std::back_inserter(targets));
            continue;
        }
        const auto components = blueprint.nodes[node].Components();
        const auto added = std::ranges::find_if(components, [&](int component) {
            return notes.components[component].name == name && field.piece->accepts(samples[component]);
        });
        // A fitting component with a name of its own goes before the node's name, and a node gives
        // at most one target here.
        if (added != components.end()) {
            targets.push_back({node, *added});
        } else if (const auto target = isNamed ? OnNode(node, field) : std::nullopt) {
            targets.push_back(*target);
        }
    }
    return targets;
}

std::optional<Blueprint::Target> PieceFinder::OnNode(int node, const Field& field) {
    if (field.piece->accepts(&sampleNode)) return Target{node};
    for (const int component : blueprint.nodes[node].Components()) {
        if (field.piece->accepts(samples[component])) return Target{node, component};
    }
    return std::nullopt;
}

// A name in the controller's own file beats one inside a nested template; then the shallowest wins.
void PieceFinder::KeepBest(std::vector<Target>& targets, int component, const Field& field) const {
    const auto isForeign = [&](const Target& target) {
        const Notes::Component* added = target.component < 0 ? nullptr : &notes.components[target.component];
        const bool isNamedItself = added && added->name == field.name;
        return (isNamedItself ? added->source.file : notes.nodes[target.node].file) !=
               notes.components[component].source.file;
    };
    // Targets from other files are dropped only if one from the component's own file remains.
    if (!std::ranges::all_of(targets, isForeign)) std::erase_if(targets, isForeign);
    if (field.piece->isList || targets.empty()) return;
    // On equal depth the earlier target stays: depths 3, 2, 2 give the second.
    targets = {std::ranges::min(targets, {}, [&](const Target& target) { return notes.nodes[target.node].depth; })};
}

} // namespace velmora

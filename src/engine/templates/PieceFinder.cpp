#include "engine/templates/PieceFinder.h"

#include <fmt/format.h>

namespace velmora {

PieceFinder::PieceFinder(const Blueprint& blueprint) : blueprint(blueprint) {
    for (const Plan& plan : blueprint.components) {
        std::unique_ptr<Component>& sample = samplesByType[plan.type];
        if (!sample) sample = plan.type->Make();
        samples.push_back(sample.get());
    }
}

std::vector<Blueprint::Binding> PieceFinder::FindAll() {
    std::vector<Blueprint::Binding> bindings;
    for (int index = 0; index < std::ssize(blueprint.components); ++index) {
        const Plan& plan = blueprint.components[index];
        std::vector<std::string> missing;
        for (const Field& field : plan.type->Fields()) {
            if (!field.piece) continue;
            const Element::Attribute* paths = plan.piecePaths.Find(&field);
            const std::vector<Target> targets = paths ? ByPaths(plan, field, *paths) : ByName(plan, field);
            if (targets.empty() && field.isRequired) missing.emplace_back(field.name);
            for (const Target& target : targets) bindings.push_back({index, &field, target});
        }
        if (!missing.empty()) {
            throw TemplateError(plan.source, plan.type->Name(),
                                "nothing of the right type fills " + Join(missing, ", "));
        }
    }
    return bindings;
}

std::vector<Blueprint::Target> PieceFinder::ByName(const Plan& plan, const Field& field) {
    std::vector<Target> targets = Below(plan.node, field.name, field);
    KeepBest(targets, plan, field);
    if (!targets.empty()) return targets;

    const auto own = OnNode(plan.node, field);
    const bool isNamedAfterClass =
        own && own->component >= 0 && EqualsIgnoringCase(blueprint.components[own->component].type->Name(), field.name);
    if (isNamedAfterClass) targets.push_back(*own);
    return targets;
}

std::vector<Blueprint::Target> PieceFinder::ByPaths(const Plan& plan, const Field& field,
                                                    const Element::Attribute& paths) {
    std::vector<Target> all;
    for (const std::string_view path : Words(paths.value)) {
        std::vector<Target> targets;
        for (int top = plan.node; top >= 0 && targets.empty(); top = blueprint.nodes[top].parent) {
            targets = Below(top, path, field);
            if (path == ".") break;
        }
        if (targets.empty()) {
            throw TemplateError(paths.source, field.name, fmt::format("\"{}\" names nothing of the right type", path));
        }
        KeepBest(targets, plan, field);
        std::ranges::copy(targets, std::back_inserter(all));
    }
    return all;
}

// Everything at or below `top` that has this name and fits the piece, in the template's order.
std::vector<Blueprint::Target> PieceFinder::Below(int top, std::string_view path, const Field& field) {
    const size_t slash = path.find('/');
    const std::string_view name = path.substr(0, slash);
    std::vector<Target> targets;
    for (int node = top; node < blueprint.nodes[top].end; ++node) {
        const bool isNamed = name == "." ? node == top : blueprint.nodes[node].values.name == name;
        if (slash != std::string_view::npos) {
            if (isNamed) std::ranges::copy(Below(node, path.substr(slash + 1), field), std::back_inserter(targets));
            continue;
        }
        const auto components = blueprint.nodes[node].Components();
        const auto added = std::ranges::find_if(components, [&](int component) {
            return blueprint.components[component].name == name && field.piece->accepts(samples[component]);
        });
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
void PieceFinder::KeepBest(std::vector<Target>& targets, const Plan& plan, const Field& field) const {
    const auto isForeign = [&](const Target& target) {
        const Plan* added = target.component < 0 ? nullptr : &blueprint.components[target.component];
        const bool isNamedItself = added && added->name == field.name;
        return (isNamedItself ? added->source.file : blueprint.nodes[target.node].file) != plan.source.file;
    };
    if (!std::ranges::all_of(targets, isForeign)) std::erase_if(targets, isForeign);
    if (field.piece->isList || targets.empty()) return;
    targets = {std::ranges::min(targets, {}, [&](const Target& target) { return blueprint.nodes[target.node].depth; })};
}

} // namespace velmora

#include "engine/templates/Templates.h"

#include <map>

#include "base/Errors.h"
#include "base/Log.h"
#include "engine/Assets.h"
#include "engine/templates/Blueprint.h"
#include "engine/templates/Expander.h"
#include "engine/templates/ReadAhead.h"
#include "engine/templates/Theme.h"
#include "engine/time/WorkTally.h"

namespace velmora::Templates {
namespace {

// Never destroyed, since properties hold pictures whose atlases may be gone by then.
std::map<std::string, Blueprint, std::less<>>& Blueprints() {
    static auto* blueprints = new std::map<std::string, Blueprint, std::less<>>;
    return *blueprints;
}

const Blueprint& Load(std::string_view path) {
    if (const auto known = Blueprints().find(path); known != Blueprints().end()) return known->second;
    std::optional<Element> read = ReadAhead::Take(path);
    const auto expand = [&] {
        const WorkTally::Stretch expanding(Work::Expanding);
        return Expander::Expand(std::string(path));
    };
    Element root = read ? std::move(*read) : expand();
    const Element::Attribute* name = root.attributes.Find("name");
    if (!name || name->source.file != root.source.file) {
        root.Override("name", {std::string(path.substr(path.rfind('/') + 1)), root.source});
    }
    const WorkTally::Stretch compiling(Work::Compiling);
    return Blueprints().emplace(path, Blueprint::Compile(root)).first->second;
}

const Blueprint* TryLoad(std::string_view path) {
    const Blueprint* blueprint = nullptr;
    Guarded("a template", [&] { blueprint = &Load(path); });
    return blueprint;
}

} // namespace

bool Exists(std::string_view path) {
    return Blueprints().contains(path) || Assets::Find(std::string(path) + ".xml");
}

Node* Create(std::string_view path, Node* parent) {
    std::unique_ptr<Node> root = Build(path);
    return root ? Ref(parent)->Adopt(std::move(root)) : nullptr;
}

Node* CreateInactive(std::string_view path, Node* parent) {
    std::unique_ptr<Node> root = Build(path);
    if (!root) return nullptr;
    root->SetActive(false);
    return Ref(parent)->Adopt(std::move(root));
}

std::unique_ptr<Node> Build(std::string_view path) {
    if (!Exists(path)) {
        Log::Warning("There is no template \"{}\"", path);
        Missing()(std::string(path));
        return nullptr;
    }
    const Blueprint* blueprint = TryLoad(path);
    if (blueprint) Built()(std::string(path));
    const WorkTally::Stretch building(Work::Building);
    return blueprint ? blueprint->Build() : nullptr;
}

void Check(std::string_view path) {
    Load(path);
}

void Preload(std::string_view path) {
    if (Exists(path)) TryLoad(path);
}

void Forget() {
    ReadAhead::Stop();
    Blueprints().clear();
    Expander::Forget();
    Theme::Forget();
}

Signal<std::string>& Missing() {
    static auto* signal = new Signal<std::string>;
    return *signal;
}

Signal<std::string>& Built() {
    static auto* signal = new Signal<std::string>;
    return *signal;
}

} // namespace velmora::Templates

#include "engine/templates/Templates.h"

#include <chrono>
#include <limits>
#include <map>

#include "base/Errors.h"
#include "base/Log.h"
#include "engine/Assets.h"
#include "engine/Engine.h"
#include "engine/templates/Blueprint.h"
#include "engine/templates/Expander.h"
#include "engine/templates/Preparing.h"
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

/// A template whose compiling is under way. Its plans keep views of the element's texts, so the element stays put.
struct Preparation {
    explicit Preparation(Element read) : root(std::move(read)), compiler(root) {}

    Element root;
    Blueprint::Compiler compiler;
};

std::map<std::string, std::unique_ptr<Preparation>, std::less<>>& Preparations() {
    static auto* preparations = new std::map<std::string, std::unique_ptr<Preparation>, std::less<>>;
    return *preparations;
}

/// A template's root is named after its file, unless the file names it itself.
Element Named(Element root, std::string_view path) {
    const Element::Attribute* name = root.attributes.Find("name");
    if (!name || name->source.file != root.source.file) {
        root.Override("name", {std::string(path.substr(path.rfind('/') + 1)), root.source});
    }
    return root;
}

/// What the reading ahead has of it, or else what the main thread reads now.
Element Read(std::string_view path) {
    std::optional<Element> read = ReadAhead::Take(path);
    const auto expand = [&] {
        const WorkTally::Stretch expanding(Work::Expanding);
        return Expander::Expand(std::string(path));
    };
    return Named(read ? std::move(*read) : expand(), path);
}

/// A template that is being prepared waits for the reading ahead to finish it for up to this many frames, in which that
/// thread, which reads a scene in a few milliseconds, finishes the one in hand and then this one; the main thread then
/// reads it itself.
constexpr int kFramesToWaitForReading = 8;

/// Compiling a node takes some microseconds: the clock is read between a few of them.
constexpr int kNodesBetweenLooks = 8;
/// A slice of a template's compiling takes no longer than this, whatever it had been given.
constexpr std::chrono::microseconds kLongestSlice{1000};

/// The template that the preparing waits to be read, and for how many frames it has.
std::pair<std::string, int>& WaitingToBeRead() {
    static auto* waiting = new std::pair<std::string, int>;
    return *waiting;
}

/// Whether a template that is to be prepared had better wait for the reading ahead, which has it in hand or next.
bool WaitsToBeRead(std::string_view path) {
    auto& [waited, frames] = WaitingToBeRead();
    if (waited != path) {
        waited = path;
        frames = 0;
    }
    return ++frames <= kFramesToWaitForReading && ReadAhead::Hurry(path);
}

/// An instance that is being made a slice at a time, and the path of its template.
struct Begun {
    std::string path;
    std::unique_ptr<Blueprint::Builder> builder;
};

Begun& BegunInstance() {
    static auto* begun = new Begun;
    return *begun;
}

/// The template that is being compiled ahead, if any.
std::string& CompilingAhead() {
    static auto* path = new std::string;
    return *path;
}

/// Compiles up to that many more nodes of a preparation, and tells whether it has ended, in a blueprint or in a mistake
/// that is left for the template's first instance, which reports it as it would have without this.
bool Advance(std::map<std::string, std::unique_ptr<Preparation>, std::less<>>::iterator place, int nodes) {
    try {
        const WorkTally::Stretch compiling(Work::Compiling);
        if (!place->second->compiler.Advance(nodes)) return false;
        Blueprints().emplace(place->first, place->second->compiler.Take());
    } catch (const std::exception&) {
        // Dropped below.
    }
    Preparations().erase(place);
    return true;
}

const Blueprint& Load(std::string_view path) {
    if (const auto known = Blueprints().find(path); known != Blueprints().end()) return known->second;
    std::unique_ptr<Preparation> begun;
    if (const auto found = Preparations().find(path); found != Preparations().end()) {
        begun = std::move(found->second);
        Preparations().erase(found);
    }
    if (!begun) {
        Element root = Read(path);
        const WorkTally::Stretch compiling(Work::Compiling);
        return Blueprints().emplace(path, Blueprint::Compile(root)).first->second;
    }
    const WorkTally::Stretch compiling(Work::Compiling);
    begun->compiler.Advance(std::numeric_limits<int>::max());
    return Blueprints().emplace(path, begun->compiler.Take()).first->second;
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
    if (Begun& begun = BegunInstance(); begun.builder && begun.path == path) {
        const std::unique_ptr<Blueprint::Builder> builder = std::move(begun.builder);
        begun.path.clear();
        builder->Advance(std::numeric_limits<int>::max());
        return builder->Take();
    }
    return blueprint ? blueprint->Build() : nullptr;
}

bool BuildSome(std::string_view path, int parts) {
    const auto blueprint = Blueprints().find(path);
    if (blueprint == Blueprints().end()) return true;
    Begun& begun = BegunInstance();
    if (!begun.builder || begun.path != path) {
        begun.path = path;
        begun.builder = std::make_unique<Blueprint::Builder>(blueprint->second);
    }
    const WorkTally::Stretch building(Work::Building);
    return begun.builder->Advance(parts);
}

void Check(std::string_view path) {
    Load(path);
}

void Preload(std::string_view path) {
    if (Exists(path)) TryLoad(path);
}

bool IsCompiled(std::string_view path) {
    return Blueprints().contains(path);
}

int LookAtShown(std::string_view path, const ComponentType& type, int first,
                const std::function<bool(Component&)>& look) {
    const auto found = Blueprints().find(path);
    return found == Blueprints().end() ? -1 : found->second.LookAtShown(type, first, look);
}

bool PrepareSome(std::string_view path, int nodes) {
    if (Blueprints().contains(path) || !Exists(path)) return true;
    const bool mayWait = nodes < std::numeric_limits<int>::max();
    auto place = Preparations().find(path);
    if (place == Preparations().end()) {
        if (mayWait && WaitsToBeRead(path)) return false;
        try {
            place = Preparations().emplace(std::string(path), std::make_unique<Preparation>(Read(path))).first;
        } catch (const std::exception&) {
            // Left for its first instance, which reports the mistake as it would have without this.
            return true;
        }
    }
    if (!mayWait) return Advance(place, nodes);
    // Under a load a slice can take several times its usual time, which would make its frame one of the slowest.
    const auto stop = std::chrono::steady_clock::now() + kLongestSlice;
    for (; nodes > kNodesBetweenLooks; nodes -= kNodesBetweenLooks) {
        if (Advance(place, kNodesBetweenLooks)) return true;
        if (std::chrono::steady_clock::now() >= stop) return false;
    }
    return Advance(place, nodes);
}

void CompileAhead(std::chrono::steady_clock::time_point frameBegan) {
    std::string& path = CompilingAhead();
    while (std::chrono::steady_clock::now() < frameBegan + Engine::kBusyFrame) {
        if (const auto place = Preparations().find(path); place != Preparations().end()) {
            if (Advance(place, kNodesBetweenLooks)) path.clear();
            continue;
        }
        std::optional<std::pair<std::string, Element>> read = ReadAhead::TakeAny();
        if (!read) return path.clear();
        path = std::move(read->first);
        if (Blueprints().contains(path)) continue;
        try {
            Preparations().emplace(path, std::make_unique<Preparation>(Named(std::move(read->second), path)));
        } catch (const std::exception&) {
            // Its first instance reads it again, and reports the mistake.
        }
    }
}

void Forget() {
    ReadAhead::Stop();
    BegunInstance() = {};
    Preparations().clear();
    CompilingAhead().clear();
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

#include "engine/scene/Scenes.h"

#include <limits>

#include "base/Log.h"
#include "engine/Engine.h"
#include "engine/scene/Graveyard.h"
#include "engine/templates/Preparing.h"
#include "engine/templates/Templates.h"

namespace velmora {
namespace {

/// Some 0.4 ms of a frame on this machine, in which a cover takes a twelfth of its time to come up.
constexpr int kNodesPerFrame = 150;
/// Once the scene before it has ended behind a cover, a scene's instance is made this many nodes, components and
/// bindings a frame, some 0.8 ms on this machine, so that a large one, which takes some milliseconds, comes over a few
/// frames of the cover rather than in one. A count rather than a clock, so that a scene comes in the same frame on
/// every machine and a script replays alike.
constexpr int kPartsPerFrame = 800;

std::string TemplatePath(std::string_view scene) {
    return "Scenes/" + std::string(scene);
}

} // namespace

Scenes& Scenes::Current() {
    return Engine::Current().scenes;
}

Scenes::Scenes(Node& canvas, Node& offstage) : canvas(canvas), sceneRoot(canvas.AddChild()), offstage(&offstage) {}

bool Scenes::Exists(std::string_view name) {
    return Templates::Exists(TemplatePath(name));
}

void Scenes::Load(std::string name) {
    LoadInBackground(std::move(name))->progress = SceneLoad::kReady;
}

std::shared_ptr<SceneLoad> Scenes::LoadInBackground(std::string name) {
    if (pending) pending->isDone = true;
    hasEndedForPending = false;
    pending = std::make_shared<SceneLoad>(SceneLoad{.name = std::move(name)});
    return pending;
}

void Scenes::KeepAcrossScenes(Node& node) {
    node.SetParent(&canvas);
}

void Scenes::Advance() {
    if (!pending) return;
    if (pending->progress < SceneLoad::kReady) {
        // While the load waits, as under a cover that comes up, the scene is compiled a slice a frame. A load that may
        // go ahead compiles the rest at once, and one that had begun goes ahead in the same frame, no later than if it
        // had been compiled whole in its first.
        const bool isBegun = pending->progress > 0;
        const int nodes = pending->allowActivation ? std::numeric_limits<int>::max() : kNodesPerFrame;
        if (!Templates::PrepareSome(TemplatePath(pending->name), nodes)) {
            pending->progress = SceneLoad::kReady / 2;
            return;
        }
        pending->progress = SceneLoad::kReady;
        if (!(isBegun && pending->allowActivation)) return;
    }
    if (pending->allowActivation) {
        // The old scene has gone and the cover hides the empty screen: the new one may take a few frames to make.
        if (hasEndedForPending && !Templates::BuildSome(TemplatePath(pending->name), kPartsPerFrame)) return;
        const auto load = std::exchange(pending, nullptr);
        load->progress = 1;
        load->isDone = true;
        Swap(load->name);
    }
}

std::string Scenes::WaitingTemplate() const {
    if (!pending || pending->progress < SceneLoad::kReady) return {};
    std::string path = TemplatePath(pending->name);
    return Templates::IsCompiled(path) ? path : std::string();
}

void Scenes::EndHidden() {
    if (!pending || !pending->isHidden || !pending->allowActivation || pending->progress < SceneLoad::kReady) return;
    // A template with a mistake counts as ready too, but it would leave the old scene where it is.
    if (hasEndedForPending || !Templates::IsCompiled(TemplatePath(pending->name))) return;
    EndCurrent();
    hasEndedForPending = true;
}

void Scenes::EndCurrent() {
    // The old scene ends at once, and its memory goes over the frames that follow.
    const Graveyard::Opening opening;
    for (const Node* holder : {sceneRoot, offstage}) {
        for (Node* node : holder->Children()) node->DestroyNow();
    }
}

void Scenes::Swap(const std::string& name) {
    std::unique_ptr<Node> scene = Exists(name) ? Templates::Build(TemplatePath(name)) : nullptr;
    if (!scene) {
        Log::Warning("There is no scene \"{}\"", name);
        onMissing(name);
        return;
    }
    hasEndedForPending = false;
    EndCurrent();
    activeName = name;
    sceneRoot->Adopt(std::move(scene));
    onLoaded(name);
}

} // namespace velmora

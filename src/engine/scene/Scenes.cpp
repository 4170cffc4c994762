#include "engine/scene/Scenes.h"

#include "base/Log.h"
#include "engine/Engine.h"
#include "engine/scene/Graveyard.h"
#include "engine/templates/Templates.h"

namespace velmora {
namespace {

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
    pending = std::make_shared<SceneLoad>(SceneLoad{.name = std::move(name)});
    return pending;
}

void Scenes::KeepAcrossScenes(Node& node) {
    node.SetParent(&canvas);
}

void Scenes::Advance() {
    if (!pending) return;
    if (pending->progress < SceneLoad::kReady) {
        Templates::Preload(TemplatePath(pending->name));
        pending->progress = SceneLoad::kReady;
    } else if (pending->allowActivation) {
        const auto load = std::exchange(pending, nullptr);
        load->progress = 1;
        load->isDone = true;
        Swap(load->name);
    }
}

void Scenes::Swap(const std::string& name) {
    std::unique_ptr<Node> scene = Exists(name) ? Templates::Build(TemplatePath(name)) : nullptr;
    if (!scene) {
        Log::Warning("There is no scene \"{}\"", name);
        onMissing(name);
        return;
    }
    {
        // The old scene ends at once, and its memory goes over the frames that follow.
        const Graveyard::Opening opening;
        for (const Node* holder : {sceneRoot, offstage}) {
            for (Node* node : holder->Children()) node->DestroyNow();
        }
    }
    activeName = name;
    sceneRoot->Adopt(std::move(scene));
    onLoaded(name);
}

} // namespace velmora

#pragma once

#include <memory>
#include <string>

#include "engine/scene/Component.h"

namespace velmora {

/// A scene on its way in.
struct SceneLoad {
    /// The progress at which the scene is ready and waits only for `allowActivation`.
    static constexpr float kReady = 0.9f;

    std::string name;
    float progress = 0;
    bool allowActivation = true;
    /// The scene on screen is hidden, as by a cover: once the new one is ready, the old one may end before it comes.
    bool isHidden = false;
    /// It has been shown, was replaced by a later load, or turned out not to exist.
    bool isDone = false;
};

/// The one scene on screen, which is the template "Scenes/NAME", and what lies above it and outlives it.
class Scenes {
public:
    static Scenes& Current();

    Scenes(Node& canvas, Node& offstage);

    static bool Exists(std::string_view name);
    /// Empty before the first scene.
    const std::string& ActiveName() const { return activeName; }
    /// The parent of the scene's nodes; it fills the screen, and its children go when the scene does.
    Node* Root() const { return sceneRoot; }
    /// Holds the nodes that were detached: they run, are not drawn, and go when the scene does.
    Node* Offstage() const { return offstage; }

    /// Swaps the scene at the start of the next frame. Either kind of load replaces one that is under way.
    void Load(std::string name);
    /// Takes a frame to prepare the scene, and swaps when the result allows it.
    std::shared_ptr<SceneLoad> LoadInBackground(std::string name);
    bool IsLoading() const { return pending != nullptr; }
    /// The scene that a load under way brings; empty when none is.
    std::string_view PendingName() const { return pending ? std::string_view(pending->name) : std::string_view(); }
    /// The template of the scene that a load brings once it is compiled and only waits to come, as under a cover that
    /// comes up; empty otherwise.
    std::string WaitingTemplate() const;

    /// Moves the node above the scene, where it survives every load.
    void KeepAcrossScenes(Node& node);

    /// The new scene's components have been created and enabled, and not yet started.
    Signal<std::string> onLoaded;
    /// A load named no scene, or a broken one; the old scene stays.
    static inline Signal<std::string> onMissing;

private:
    friend class Engine;

    void Advance();
    /// Ends the scene on screen at the end of the frame in which it is hidden and the next one is ready, so that the
    /// frame that brings the next one does not pay for both.
    void EndHidden();
    void EndCurrent();
    void Swap(const std::string& name);

    Node& canvas;
    Node* sceneRoot;
    Node* offstage;
    std::string activeName;
    std::shared_ptr<SceneLoad> pending;
    /// The scene on screen was ended for the pending load, which is made from then on.
    bool hasEndedForPending = false;
};

} // namespace velmora

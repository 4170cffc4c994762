#pragma once

#include <source_location>
#include <vector>

#include "base/Signal.h"
#include "engine/fields/ComponentType.h"
#include "engine/scene/Node.h"
#include "engine/time/Routine.h"
#include "engine/time/Time.h"

namespace velmora {

/// The calls that the engine makes regularly, in their order within a frame.
enum class Stage { Started, FixedStep, Frame, LateFrame };

/// Behaviour on a node: a widget, an animator or a screen's controller.
///
/// Its constructor does nothing; its life begins in `OnCreate`, when its pieces are bound and its children exist.
/// What it throws from any of the calls below is reported, and the frame goes on.
class Component : public Tracked {
public:
    Component() = default;
    Component(const Component&) = delete;
    ~Component() override;

    /// The node that owns it.
    Node* node = nullptr;

    ComponentType& Type() const { return *type; }

    bool IsEnabled() const { return isEnabled; }
    void SetEnabled(bool enabled);
    /// Enabled, on a node that is active with all its parents.
    bool IsLive() const { return isLive; }

    // Short for the same calls on its node.
    bool IsActive() const { return node->IsActive(); }
    void SetActive(bool active) { node->SetActive(active); }

    /// Takes it off its node: at the end of the frame, or at once.
    void Remove();
    void RemoveNow();

    /// Runs the routine up to its first wait, or from the next frame when the same call started a routine that is
    /// still in its first step (`RoutineRunner::Begin`). It ends for good when the node is deactivated, and never
    /// starts on an inactive one.
    RoutineHandle StartRoutine(Routine routine, std::source_location start = std::source_location::current());
    /// A routine that only waits, then calls `action`.
    RoutineHandle After(double seconds, std::function<void()> action,
                        std::source_location start = std::source_location::current());
    void StopAllRoutines();

    /// Where a field of its type lies in this component.
    void* Address(const Field& field) { return reinterpret_cast<char*>(this) + field.offset; }

    /// A clip has written a property behind its setter's back.
    virtual void OnPropertyChanged() {}
    /// Takes over the state that is not a property or piece, when a subtree is cloned. `original` is of the same class.
    virtual void CopyStateFrom(const Component& /*original*/) {}

protected:
    /// It has been put on its node, and its properties are set; the node may be inactive and its pieces unbound.
    virtual void OnAttach() {}
    /// It leaves its node, whether or not it was ever created.
    virtual void OnDetach() {}

    /// Once, when its node is first active: children before parents, and on one node in the order of adding.
    virtual void OnCreate() {}
    virtual void OnEnable() {}
    virtual void OnDisable() {}
    /// Only if it was created. Its pieces are still there.
    virtual void OnDestroy() {}

    // These reach a component that has been created.
    virtual void OnRectResized() {}
    /// A child was added, removed, reordered, activated or deactivated.
    virtual void OnChildrenChanged() {}
    virtual void OnParentChanged() {}
    virtual void OnPause() {}
    virtual void OnResume() {}
    virtual void OnQuit() {}

private:
    friend class ComponentType;
    friend class Engine;
    friend class Node;
    friend class Schedule;

    // Overridden like the others. They are private because running one of these defaults is what tells the engine
    // that the class needs no such calls.

    /// Once, before its first frame, so that whoever made it can set its fields first.
    virtual void OnStarted() { SkipStage(Stage::Started); }
    virtual void OnFixedStep() { SkipStage(Stage::FixedStep); }
    virtual void OnFrame() { SkipStage(Stage::Frame); }
    virtual void OnLateFrame() { SkipStage(Stage::LateFrame); }

    void SkipStage(Stage stage) { type->unusedStages |= 1u << static_cast<int>(stage); }
    void Call(void (Component::*method)());
    void Notify(void (Component::*method)());
    void Join(Node& owner);
    void RefreshLife();
    void EndLife();
    void Leave();

    ComponentType* type = nullptr;
    std::vector<RoutineHandle> routines;
    size_t instanceIndex = 0;
    uint8_t scheduledStages = 0;
    bool isEnabled = true;
    bool isLive = false;
    bool isCreated = false;
    bool isStarted = false;
    bool isEnded = false;
};

/// Any component of that class or a derived one. Cheap enough to call every frame.
template <class T>
T* FindAnywhere(Search search = Search::Active) {
    enum class Match : char { Unknown, Yes, No };
    static std::vector<Match> matches;
    const std::vector<ComponentType*>& types = ComponentType::All();
    matches.resize(types.size());
    for (size_t index = 0; index < types.size(); ++index) {
        if (matches[index] == Match::No) continue;
        for (Component* component : types[index]->Instances()) {
            T* found = dynamic_cast<T*>(component);
            matches[index] = found ? Match::Yes : Match::No;
            if (!found) break;
            if (search == Search::All || component->node->IsActiveInTree()) return found;
        }
    }
    return nullptr;
}

} // namespace velmora

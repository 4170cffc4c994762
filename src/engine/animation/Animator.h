#pragma once

#include <optional>
#include <set>
#include <string>

#include "engine/animation/ClipSet.h"
#include "engine/scene/Component.h"

namespace velmora {

/// Plays the clips written in its template, one at a time, backwards at a negative `speed`. It freezes while disabled.
class Animator : public Component {
public:
    /// Shows that point of the clip at once. Events before that point do not fire.
    void Play(std::string_view state, float normalisedTime = 0);
    /// Finishes the current clip now, at its start when it plays backwards, firing the events that it still owes.
    void JumpToEnd();

    /// Stays set until a transition uses it.
    void SetTrigger(const std::string& name) { triggers.insert(name); }
    void ResetTrigger(const std::string& name) { triggers.erase(name); }
    void SetFlag(const std::string& name, bool value);
    bool Flag(const std::string& name) const { return flags.contains(name); }

    /// Empty before the first clip.
    std::string_view State() const { return clip ? std::string_view(clip->name) : ""; }
    /// 1 at the clip's end. It counts on past the end, and below 0 when a clip plays backwards past its start; each lap
    /// of a loop adds or takes 1.
    float NormalisedTime() const;
    /// Whether the clip has reached the end of its direction, as a transition without trigger or flag waits for.
    bool PlayedThrough() const;
    float Length() const { return clip ? clip->length : 0; }

    /// Calls the function at each event of that name.
    template <class Target, class Function>
    void On(std::string event, const Target& owner, Function function) {
        onEvent.Connect(owner, [event, action = Action(owner, std::move(function))](const std::string& name) {
            if (name == event) action();
        });
    }

    Signal<std::string> onEvent;
    PROPERTY(float, speed, 1);

private:
    void OnCreate() override;
    void OnFrame() override;

    void Forward(float seconds);
    void Backward(float seconds);
    bool FireDueEvents(bool forward);
    /// Poses the clip at its time, held at its ends; given the time before, only when that moved.
    void Pose(std::optional<float> before = {});
    bool Allows(const ClipSet::Transition& transition) const;

    PROPERTY(std::string, initial, "");
    PROPERTY(std::shared_ptr<const ClipSet>, clips, {});
    const AnimationClip* clip = nullptr;
    std::vector<Ref<Node>> targets;
    /// Seconds into the clip. Past either end only for a clip that does not loop.
    float time = 0;
    int laps = 0;
    /// The events before it have been passed going forwards.
    size_t nextEvent = 0;
    /// Counts the calls of `Play`, by which a listener's change of state is noticed.
    int plays = 0;
    std::set<std::string> triggers;
    std::set<std::string> flags;
};

} // namespace velmora

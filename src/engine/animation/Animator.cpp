/*
 * Moves a time through the current clip each frame, writes the tracks' values for that time to
 * their nodes and then tells listeners of the events passed. OnFrame first takes at most one
 * transition, then goes Forward or Backward by the sign of speed. Both pose before they fire, so a
 * listener sees the nodes as they are at the new time. A listener may call Play, so code after
 * FireDueEvents must heed its result.
 */
#include "engine/animation/Animator.h"

namespace velmora {

REGISTER_COMPONENT(Animator);

void Animator::OnCreate() {
    if (!clip && !initial.empty()) Play(initial);
}

void Animator::Play(std::string_view state, float normalisedTime) {
    const AnimationClip* wanted = clips ? clips->Find(state) : nullptr;
    if (!wanted) throw std::logic_error("there is no clip " + std::string(state) + " on " + node->Path());

    // Every target is looked up before any member changes, so a throw leaves the clip that was
    // playing intact.
    std::vector<Ref<Node>> found;
    for (const ClipTrack& track : wanted->tracks) {
        found.emplace_back(track.target.empty() ? node : node->Find(track.target));
        if (!found.back()) throw std::logic_error("a clip moves " + track.target + ", which is not in " + node->Path());
    }
    clip = wanted;
    targets = std::move(found);
    time = Clamp01(normalisedTime) * clip->length;
    // An event exactly at the starting time still counts as ahead and fires going forwards.
    nextEvent = std::ranges::lower_bound(clip->events, time, {}, &AnimationClip::Event::time) - clip->events.begin();
    laps = 0;
    ++plays;
    Pose();
}

void Animator::JumpToEnd() {
    if (!clip) return;
    const float before = time;
    // A time already past the end stays where it is.
    time = speed < 0 ? std::min(time, 0.0f) : std::max(time, clip->length);
    Pose(before);
    FireDueEvents(speed >= 0);
}

void Animator::SetFlag(const std::string& name, bool value) {
    if (value) {
        flags.insert(name);
    } else {
        flags.erase(name);
    }
}

float Animator::NormalisedTime() const {
    return Length() > 0 ? laps + time / Length() : 1;
}

bool Animator::PlayedThrough() const {
    if (Length() <= 0) return true;
    return speed < 0 ? NormalisedTime() <= 0 : NormalisedTime() >= 1;
}

void Animator::OnFrame() {
    if (!clips) return;
    for (const ClipSet::Transition& transition : clips->transitions) {
        if (!Allows(transition)) continue;
        triggers.erase(transition.trigger);
        Play(transition.to);
        break;
    }
    if (!clip) return;
    if (speed >= 0) {
        Forward(Time::Delta() * speed);
    } else {
        Backward(Time::Delta() * -speed);
    }
}

bool Animator::Allows(const ClipSet::Transition& transition) const {
    if (!transition.from.empty() && transition.from != State()) return false;
    if (!transition.flag.empty() && Flag(transition.flag) != transition.flagValue) return false;
    if (!transition.trigger.empty()) return triggers.contains(transition.trigger);
    // Without a trigger, a clip never leads to itself, or a flag that stays set would restart it
    // every frame. A flag alone does not wait for the clip's end.
    return transition.to != State() && (!transition.flag.empty() || PlayedThrough());
}

// Lap by lap, so that a long frame passes every event on its way.
void Animator::Forward(float seconds) {
    while (true) {
        const float before = time;
        const float left = clip->length - time;
        if (!clip->loops || seconds < left) {
            time += seconds;
            Pose(before);
            FireDueEvents(true);
            return;
        }
        // With length 1, time 0.75 and 0.5 seconds to go, this lap takes 0.25 and fires the events
        // up to 1; the next starts at 0 with 0.25 left.
        time = clip->length;
        Pose(before);
        if (!FireDueEvents(true)) return;
        seconds -= left;
        time = 0;
        nextEvent = 0;
        ++laps;
    }
}

void Animator::Backward(float seconds) {
    while (true) {
        const float before = time;
        if (!clip->loops || seconds < time) {
            time -= seconds;
            Pose(before);
            FireDueEvents(false);
            return;
        }
        seconds -= time;
        time = 0;
        Pose(before);
        if (!FireDueEvents(false)) return;
        time = clip->length;
        nextEvent = clip->events.size();
        --laps;
    }
}

// False when a listener has started another clip, or destroyed this animator.
bool Animator::FireDueEvents(bool forward) {
    const int play = plays;
    const std::vector<AnimationClip::Event>& events = clip->events;
    while (forward ? nextEvent < events.size() && events[nextEvent].time <= time
                   : nextEvent > 0 && events[nextEvent - 1].time >= time) {
        // The index moves before the call, so a listener that calls JumpToEnd does not get this
        // event again.
        onEvent(events[forward ? nextEvent++ : --nextEvent].name);
        if (play != plays || IsExpired()) return false;
    }
    return true;
}

void Animator::Pose(std::optional<float> before) {
    const float shown = std::clamp(time, 0.0f, clip->length);
    // A finished clip of length 1 going from 1.2 to 1.3 shows 1 both times, so it writes nothing
    // and leaves the nodes to others.
    if (before && shown == std::clamp(*before, 0.0f, clip->length)) return;
    for (size_t index = 0; index < targets.size(); ++index) {
        if (targets[index]) clip->tracks[index].Apply(*targets[index], shown);
    }
}

} // namespace velmora

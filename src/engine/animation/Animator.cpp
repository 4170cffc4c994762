#include "engine/animation/Animator.h"

namespace velmora {

REGISTER_COMPONENT(Animator);

void Animator::OnCreate() {
    if (!clip && !initial.empty()) Play(initial);
}

void Animator::Play(std::string_view state, float normalisedTime) {
    const AnimationClip* wanted = clips ? clips->Find(state) : nullptr;
    if (!wanted) throw std::logic_error("there is no clip " + std::string(state) + " on " + node->Path());

    std::vector<Ref<Node>> found;
    for (const ClipTrack& track : wanted->tracks) {
        found.emplace_back(track.target.empty() ? node : node->Find(track.target));
        if (!found.back()) throw std::logic_error("a clip moves " + track.target + ", which is not in " + node->Path());
    }
    clip = wanted;
    targets = std::move(found);
    time = Clamp01(normalisedTime) * clip->length;
    nextEvent = std::ranges::lower_bound(clip->events, time, {}, &AnimationClip::Event::time) - clip->events.begin();
    laps = 0;
    ++plays;
    Pose();
}

void Animator::JumpToEnd() {
    if (!clip) return;
    time = clip->length;
    Pose();
    FireDueEvents();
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

void Animator::OnFrame() {
    if (!clips) return;
    for (const ClipSet::Transition& transition : clips->transitions) {
        if (!Allows(transition)) continue;
        triggers.erase(transition.trigger);
        Play(transition.to);
        break;
    }
    if (clip) Advance(Time::Delta() * std::max(speed, 0.0f));
}

bool Animator::Allows(const ClipSet::Transition& transition) const {
    if (!transition.from.empty() && transition.from != State()) return false;
    if (!transition.flag.empty() && Flag(transition.flag) != transition.flagValue) return false;
    if (!transition.trigger.empty()) return triggers.contains(transition.trigger);
    return transition.to != State() && (!transition.flag.empty() || NormalisedTime() >= 1);
}

// Lap by lap, so that a long frame passes every event on its way.
void Animator::Advance(float seconds) {
    while (true) {
        const float left = clip->length - time;
        time = seconds >= left ? clip->length : time + seconds;
        if (left > 0) Pose();
        if (!FireDueEvents() || !clip->loops || seconds < left) return;
        seconds -= left;
        time = 0;
        nextEvent = 0;
        ++laps;
    }
}

// False when a listener has started another clip, or destroyed this animator.
bool Animator::FireDueEvents() {
    const int play = plays;
    while (nextEvent < clip->events.size() && clip->events[nextEvent].time <= time) {
        onEvent(clip->events[nextEvent++].name);
        if (play != plays || IsExpired()) return false;
    }
    return true;
}

void Animator::Pose() {
    for (size_t index = 0; index < targets.size(); ++index) {
        if (targets[index]) clip->tracks[index].Apply(*targets[index], time);
    }
}

} // namespace velmora

#pragma once

#include <memory>
#include <string>
#include <vector>

#include "engine/animation/ClipTrack.h"

namespace velmora {

/// One state of an animator.
struct AnimationClip {
    struct Event {
        float time;
        std::string name;
    };

    std::string name;
    float length = 0;
    bool loops = false;
    std::vector<ClipTrack> tracks;
    /// By time.
    std::vector<Event> events;
};

/// An animator's states and the ways between them, shared by all instances of its template.
struct ClipSet {
    struct Transition {
        /// Empty for any state.
        std::string from;
        std::string to;
        std::string trigger;
        std::string flag;
        bool flagValue = true;
    };

    const AnimationClip* Find(std::string_view name) const;

    std::vector<AnimationClip> clips;
    std::vector<Transition> transitions;
};

template <>
struct PropertyTraits<std::shared_ptr<const ClipSet>> {
    static std::shared_ptr<const ClipSet> Read(const Element& element);
};

} // namespace velmora

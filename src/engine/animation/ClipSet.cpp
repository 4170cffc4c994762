/*
 * Turns an animator's template element into clips and transitions, checking them while the element
 * is at hand to blame. Clips are read first and transitions second, because the names in a
 * transition are looked up among the clips. The result is handed out as const, which keeps the
 * pointers that Find gives into its vector valid while the set lives.
 */
#include "engine/animation/ClipSet.h"

#include "engine/templates/Element.h"

namespace velmora {
namespace {

void ReadPart(AnimationClip& clip, const Element& part) try {
    if (part.tag == "Track") {
        clip.tracks.emplace_back(part);
    } else if (part.tag == "Event") {
        // An event at 1.5 in a clip of length 1 is moved to 1, as a looping clip's time never
        // passes its length.
        clip.events.push_back(
            {std::min(PropertyTraits<float>::Parse(part.Get("time")), clip.length), part.Get("name")});
    } else {
        part.Fail("a clip holds only Track and Event");
    }
} catch (const std::invalid_argument& error) {
    part.Fail(error.what());
}

AnimationClip ReadClip(const Element& element) {
    AnimationClip clip{.name = element.Get("name"),
                       .length = static_cast<float>(ParseDouble(element.Get("length")).value_or(0)),
                       .loops = element.Get("loop") == "true"};
    // Without a length, the animator's lap loop would never use up its seconds.
    if (clip.loops && clip.length <= 0) element.Fail("a loop needs a length");
    for (const Element& part : element.children) ReadPart(clip, part);
    // Stable, so that events of one time fire in written order going forwards.
    std::ranges::stable_sort(clip.events, {}, &AnimationClip::Event::time);
    return clip;
}

ClipSet::Transition ReadTransition(const Element& element, const ClipSet& set) {
    ClipSet::Transition transition{element.Get("from"), element.Get("to"), element.Get("trigger"), element.Get("flag")};
    transition.flagValue = !transition.flag.starts_with('!');
    // "!open" becomes the flag open with the value false.
    if (!transition.flagValue) transition.flag.erase(0, 1);
    if (!set.Find(transition.to) || !(transition.from.empty() || set.Find(transition.from))) {
        element.Fail("names a clip that this animator lacks");
    }
    return transition;
}

} // namespace

const AnimationClip* ClipSet::Find(std::string_view name) const {
    const auto found = std::ranges::find(clips, name, &AnimationClip::name);
    return found == clips.end() ? nullptr : &*found;
}

std::shared_ptr<const ClipSet> PropertyTraits<std::shared_ptr<const ClipSet>>::Read(const Element& element) {
    auto set = std::make_shared<ClipSet>();
    for (const Element& child : element.children) {
        if (child.tag == "Clip") set->clips.push_back(ReadClip(child));
    }
    for (const Element& child : element.children) {
        if (child.tag == "Clip") continue;
        if (child.tag != "Transition") child.Fail("an animator holds only Clip and Transition");
        set->transitions.push_back(ReadTransition(child, *set));
    }
    return set;
}

} // namespace velmora

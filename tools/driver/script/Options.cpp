/*
 * Reads options as pairs of a name and a value, and hands back the words that are neither. Each
 * call changes only the options it meets, so values from an earlier call last until a later one
 * replaces them.
 */
#include "script/Options.h"

#include "base/Strings.h"
#include "script/Failure.h"

namespace velmora {
namespace {

Vec2 ReadPair(const std::string& text, std::string_view separator) {
    const auto halves = Split(text, separator);
    // Unreadable halves become -1 and so fail the same test as negative ones; "540x960" gives 540
    // and 960.
    const int first = ParseInt(halves.front()).value_or(-1);
    const int second = ParseInt(halves.back()).value_or(-1);
    if (halves.size() != 2 || first < 0 || second < 0) {
        throw Failure("{} is not two numbers with \"{}\" between them", text, separator);
    }
    return {static_cast<float>(first), static_cast<float>(second)};
}

} // namespace

std::vector<std::string> Options::Read(const std::vector<std::string>& words) {
    std::vector<std::string> others;
    for (auto word = words.begin(); word != words.end(); ++word) {
        const std::string& name = *word;
        if (!name.starts_with('-')) {
            others.push_back(name);
            continue;
        }
        // Steps onto the value, which is taken even if it begins with a dash. `name` still refers
        // to the option's own word.
        if (++word == words.end()) throw Failure("{} needs a value", name);
        if (name == "--player") {
            if (*word != "fresh" && *word != "veteran") throw Failure("--player is fresh or veteran");
            player = *word;
        } else if (name == "--size") {
            size = ReadPair(*word, "x");
        } else if (name == "--safe-area") {
            const Vec2 margins = ReadPair(*word, ",");
            // The first number is the top margin and the second the bottom, so "40,20" sets 40
            // above and 20 below.
            safeArea = {.top = margins.x, .bottom = margins.y};
        } else if (name == "--lang") {
            lang = *word;
        } else if (name == "--open") {
            open = *word;
        } else if (name == "--out") {
            out = *word;
        } else {
            throw Failure("there is no option {}", name);
        }
    }
    return others;
}

} // namespace velmora

#pragma once

#include <algorithm>
#include <string>
#include <vector>

namespace velmora {

namespace MemberOrder {

/// A name in lower case, for a search that ignores case in any script.
std::string Folded(const std::string& name);

/// Whether a name begins with what she typed, in any case; an empty input finds everyone.
bool StartsWith(const std::string& name, const std::string& input);

/// The members whose names begin with the input, in their order.
template <class Member>
std::vector<Member> Search(const std::vector<Member>& members, const std::string& input) {
    std::vector<Member> found;
    for (const Member& member : members)
        if (StartsWith(member.name, input)) found.push_back(member);
    return found;
}

/// Participants first, then by rank (president first), then the higher level first; equals keep their order.
template <class Member>
std::vector<Member> ParticipantsFirst(std::vector<Member> members) {
    std::stable_sort(members.begin(), members.end(), [](const Member& a, const Member& b) {
        if (a.isParticipating != b.isParticipating) return a.isParticipating;
        if (a.role != b.role) return a.role < b.role;
        return a.level > b.level;
    });
    return members;
}

/// Most photos first; equals keep their order.
template <class Member>
std::vector<Member> MostPhotosFirst(std::vector<Member> members) {
    std::stable_sort(members.begin(), members.end(),
                     [](const Member& a, const Member& b) { return a.photosAdded > b.photosAdded; });
    return members;
}

} // namespace MemberOrder

} // namespace velmora

#pragma once

#include <string>
#include <vector>

#include "base/Json.h"

namespace velmora {

/// A lady who can be invited, or who helps as a bridesmaid.
struct InvitationData {
    std::string ladyId;
    std::string name;
    std::string level;
    bool isOnline = false;

    /// "lady_id", "name", "level" and "online" ("1" for online). A row without one of them throws.
    static InvitationData Parse(const Json& data);
    /// Every row of a list, all read before any is kept, so a bad row leaves the list shown as it was.
    static std::vector<InvitationData> ParseList(const Json& rows);
};

} // namespace velmora

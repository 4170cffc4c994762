#pragma once

#include <string>

#include "base/Json.h"

namespace velmora {

/// A lady who can be invited, or who helps as a bridesmaid.
struct InvitationData {
    std::string ladyId;
    std::string name;
    std::string level;
    bool isOnline = false;

    /// "lady_id", "name", "level" and "online" ("1" for online).
    static InvitationData Parse(const Json& data);
};

} // namespace velmora

#pragma once

#include <string>
#include <vector>

#include "base/Json.h"

namespace velmora {

/// One lady found by a name search whose owner keeps the field, or a lady handed on as the recipient of a message, with
/// only her name and id.
struct LadySearchResultData {
    /// The rows of an answer, in its order; anything but a list gives none.
    static std::vector<LadySearchResultData> ParseList(const Json& answer);

    std::string ladyId = {};
    std::string playerId = {};
    std::string ladyName = {};
    std::string level = {};
};

} // namespace velmora

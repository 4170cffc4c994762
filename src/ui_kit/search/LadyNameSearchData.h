#pragma once

#include <string>

#include "base/Json.h"

namespace velmora {

/// One lady found by `LadyNameSearchPanel`.
struct LadyNameSearchData {
    /// One row of the answer; a value that is missing is left empty.
    static LadyNameSearchData Parse(const Json& data);

    std::string ladyId = {};
    std::string playerId = {};
    std::string level = {};
    std::string name = {};
};

} // namespace velmora

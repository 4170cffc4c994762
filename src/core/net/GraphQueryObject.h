#pragma once

#include <string>

#include "base/Json.h"

namespace velmora {

/// The body of a GraphQL request.
struct GraphQueryObject {
    std::string GetSerializedObjToJson() const;

    std::string OperationName;
    std::string Query;
    Json Variables = {};
};

} // namespace velmora

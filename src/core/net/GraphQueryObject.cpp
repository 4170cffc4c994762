/*
 * Builds the JSON body of a GraphQL request, leaving "variables" out when there are none.
 */
#include "core/net/GraphQueryObject.h"

namespace velmora {

std::string GraphQueryObject::GetSerializedObjToJson() const {
    Json::Object body{{"operationName", OperationName}, {"query", Query}};
    if (Variables.HasValue()) body["variables"] = Variables;
    return Json(std::move(body)).Serialize();
}

} // namespace velmora

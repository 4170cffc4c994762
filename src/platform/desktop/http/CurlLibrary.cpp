/*
 * Gives callers the table of functions found in libcurl.
 */
#include "platform/desktop/http/CurlLibrary.h"

namespace velmora {

const CurlLibrary& Curl() {
    return VELMORA_LOADED_LIBRARY(CurlLibrary, "libcurl.so.4", VELMORA_CURL_FUNCTIONS);
}

} // namespace velmora

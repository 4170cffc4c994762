#pragma once

#include <curl/curl.h>

#include "platform/SharedLibrary.h"

namespace velmora {

// clang-format off
#define VELMORA_CURL_FUNCTIONS(X) \
    X(curl_, global_init) X(curl_, easy_strerror) X(curl_, easy_init) X(curl_, easy_cleanup) X(curl_, easy_setopt) \
    X(curl_, easy_getinfo) X(curl_, share_init) X(curl_, share_setopt) X(curl_, share_cleanup) X(curl_, multi_init) \
    X(curl_, multi_cleanup) X(curl_, multi_strerror) X(curl_, multi_add_handle) X(curl_, multi_remove_handle) \
    X(curl_, multi_perform) X(curl_, multi_poll) X(curl_, multi_wakeup) X(curl_, multi_info_read) \
    X(curl_, slist_append) X(curl_, slist_free_all) X(curl_, mime_init) X(curl_, mime_addpart) X(curl_, mime_name) \
    X(curl_, mime_data) X(curl_, mime_filename) X(curl_, mime_type) X(curl_, mime_free) X(curl_, getdate)
// clang-format on

/// The functions of libcurl that the game calls. The library is loaded on first use, by the network's thread: with
/// the libraries that it needs, it is a third of all that the game loads, and the first frame needs none of them.
struct CurlLibrary {
    VELMORA_CURL_FUNCTIONS(VELMORA_LIBRARY_MEMBER)
};

/// Throws if libcurl cannot be loaded.
const CurlLibrary& Curl();

} // namespace velmora

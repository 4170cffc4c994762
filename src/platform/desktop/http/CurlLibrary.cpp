#include "platform/desktop/http/CurlLibrary.h"

#include "platform/desktop/SharedLibrary.h"

namespace velmora {
namespace {

CurlLibrary Load() {
    const SharedLibrary loader("libcurl.so.4");
    CurlLibrary curl{};
    loader.Find(curl.global_init, "curl_global_init");
    loader.Find(curl.easy_strerror, "curl_easy_strerror");
    loader.Find(curl.easy_init, "curl_easy_init");
    loader.Find(curl.easy_cleanup, "curl_easy_cleanup");
    loader.Find(curl.easy_setopt, "curl_easy_setopt");
    loader.Find(curl.easy_getinfo, "curl_easy_getinfo");
    loader.Find(curl.share_init, "curl_share_init");
    loader.Find(curl.share_setopt, "curl_share_setopt");
    loader.Find(curl.share_cleanup, "curl_share_cleanup");
    loader.Find(curl.multi_init, "curl_multi_init");
    loader.Find(curl.multi_cleanup, "curl_multi_cleanup");
    loader.Find(curl.multi_strerror, "curl_multi_strerror");
    loader.Find(curl.multi_add_handle, "curl_multi_add_handle");
    loader.Find(curl.multi_remove_handle, "curl_multi_remove_handle");
    loader.Find(curl.multi_perform, "curl_multi_perform");
    loader.Find(curl.multi_poll, "curl_multi_poll");
    loader.Find(curl.multi_wakeup, "curl_multi_wakeup");
    loader.Find(curl.multi_info_read, "curl_multi_info_read");
    loader.Find(curl.slist_append, "curl_slist_append");
    loader.Find(curl.slist_free_all, "curl_slist_free_all");
    loader.Find(curl.mime_init, "curl_mime_init");
    loader.Find(curl.mime_addpart, "curl_mime_addpart");
    loader.Find(curl.mime_name, "curl_mime_name");
    loader.Find(curl.mime_data, "curl_mime_data");
    loader.Find(curl.mime_filename, "curl_mime_filename");
    loader.Find(curl.mime_type, "curl_mime_type");
    loader.Find(curl.mime_free, "curl_mime_free");
    loader.Find(curl.getdate, "curl_getdate");
    return curl;
}

} // namespace

const CurlLibrary& Curl() {
    static const CurlLibrary curl = Load();
    return curl;
}

} // namespace velmora

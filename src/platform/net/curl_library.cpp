/*
 * Opens libcurl at run time, fills a table with its functions and pairs the global set-up with one
 * clean-up. load() creates the object, resolves the functions and only then sets libcurl up. A
 * failure on the way returns null and destroys the half-made object, so the destructor must cope
 * with each stage.
 */
#include "platform/net/curl_library.h"

#include <utility>

namespace olv {

CurlLibrary::CurlLibrary(Key, SharedLibrary library) : library_(std::move(library)) {}

CurlLibrary::~CurlLibrary()
{
    // False after a failed load, when there is no set-up to undo and globalCleanup may still be
    // null.
    if (initialised_) {
        functions_.globalCleanup();
    }
}

bool CurlLibrary::resolveAll()
{
    SharedLibrary& lib = library_;
    CurlFunctions& f = functions_;
    // Stops at the first failure, leaving the later pointers null.
    return lib.isLoaded() && lib.resolve(f.globalInit, "curl_global_init") &&
           lib.resolve(f.globalCleanup, "curl_global_cleanup") && lib.resolve(f.easyInit, "curl_easy_init") &&
           lib.resolve(f.easyCleanup, "curl_easy_cleanup") && lib.resolve(f.easySetopt, "curl_easy_setopt") &&
           lib.resolve(f.easyGetinfo, "curl_easy_getinfo") && lib.resolve(f.easyStrerror, "curl_easy_strerror") &&
           lib.resolve(f.multiInit, "curl_multi_init") && lib.resolve(f.multiCleanup, "curl_multi_cleanup") &&
           lib.resolve(f.multiAddHandle, "curl_multi_add_handle") &&
           lib.resolve(f.multiRemoveHandle, "curl_multi_remove_handle") &&
           lib.resolve(f.multiPerform, "curl_multi_perform") && lib.resolve(f.multiPoll, "curl_multi_poll") &&
           lib.resolve(f.multiInfoRead, "curl_multi_info_read") && lib.resolve(f.url, "curl_url") &&
           lib.resolve(f.urlCleanup, "curl_url_cleanup") && lib.resolve(f.urlSet, "curl_url_set") &&
           lib.resolve(f.urlGet, "curl_url_get") && lib.resolve(f.free, "curl_free");
}

std::unique_ptr<CurlLibrary> CurlLibrary::load(std::string& error, const std::string& name)
{
    auto curl = std::make_unique<CurlLibrary>(Key{}, SharedLibrary::open(name));
    if (!curl->resolveAll()) {
        error = curl->library_.error();
        return nullptr;
    }
    const CURLcode set = curl->functions_.globalInit(CURL_GLOBAL_DEFAULT);
    if (set != CURLE_OK) {
        // easyStrerror can be called here because resolveAll() succeeded; its text is copied while
        // the library is still open.
        error = std::string("libcurl could not set up: ") + curl->functions_.easyStrerror(set);
        return nullptr;
    }
    curl->initialised_ = true;
    return curl;
}

} // namespace olv

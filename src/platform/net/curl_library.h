#pragma once

#include "platform/util/shared_library.h"

#include <curl/curl.h>

#include <memory>
#include <string>

namespace olv {

// The functions of libcurl the downloads call, resolved from the library opened at run
// time: libcurl and its TLS stack load with the first download, not with the app.
struct CurlFunctions {
    decltype(&curl_global_init) globalInit = nullptr;
    decltype(&curl_global_cleanup) globalCleanup = nullptr;
    decltype(&curl_easy_init) easyInit = nullptr;
    decltype(&curl_easy_cleanup) easyCleanup = nullptr;
    decltype(&curl_easy_setopt) easySetopt = nullptr;
    decltype(&curl_easy_getinfo) easyGetinfo = nullptr;
    decltype(&curl_easy_strerror) easyStrerror = nullptr;
    decltype(&curl_multi_init) multiInit = nullptr;
    decltype(&curl_multi_cleanup) multiCleanup = nullptr;
    decltype(&curl_multi_add_handle) multiAddHandle = nullptr;
    decltype(&curl_multi_remove_handle) multiRemoveHandle = nullptr;
    decltype(&curl_multi_perform) multiPerform = nullptr;
    decltype(&curl_multi_poll) multiPoll = nullptr;
    decltype(&curl_multi_info_read) multiInfoRead = nullptr;
    decltype(&curl_url) url = nullptr;
    decltype(&curl_url_cleanup) urlCleanup = nullptr;
    decltype(&curl_url_set) urlSet = nullptr;
    decltype(&curl_url_get) urlGet = nullptr;
    decltype(&curl_free) free = nullptr;
};

// libcurl opened and globally set up for as long as this lives (libcurl counts its
// set-ups, so several of these may live at once).
class CurlLibrary {
    struct Key { // only load() makes one
        explicit Key() = default;
    };

public:
    static constexpr const char* soname = "libcurl.so.4";

    // The library `name` loaded with every function and set up; null when it is missing,
    // lacks a function or fails to set up, and then `error` says why.
    static std::unique_ptr<CurlLibrary> load(std::string& error, const std::string& name = soname);

    CurlLibrary(Key, SharedLibrary library);
    ~CurlLibrary();
    CurlLibrary(const CurlLibrary&) = delete;
    CurlLibrary& operator=(const CurlLibrary&) = delete;

    const CurlFunctions& functions() const { return functions_; }

private:
    bool resolveAll();

    SharedLibrary library_;
    CurlFunctions functions_;
    bool initialised_ = false;
};

} // namespace olv

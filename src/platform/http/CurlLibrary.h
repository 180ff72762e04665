#pragma once
// libcurl's calls, found in the library when the first request is sent: libcurl and the two
// dozen libraries it brings (TLS, HTTP/2, IDN, LDAP, Kerberos...) would otherwise load, and
// cost their relocations, at every start, though most runs send nothing for a while.

#include <curl/curl.h>

#include <string>

namespace holdout {

struct CurlLibrary {
    decltype(curl_multi_init)* multiInit = nullptr;
    decltype(curl_multi_cleanup)* multiCleanup = nullptr;
    decltype(curl_multi_add_handle)* multiAdd = nullptr;
    decltype(curl_multi_remove_handle)* multiRemove = nullptr;
    decltype(curl_multi_perform)* multiPerform = nullptr;
    decltype(curl_multi_info_read)* multiInfoRead = nullptr;
    decltype(curl_easy_init)* easyInit = nullptr;
    decltype(curl_easy_cleanup)* easyCleanup = nullptr;
    decltype(curl_easy_setopt)* setopt = nullptr;
    decltype(curl_easy_getinfo)* getinfo = nullptr;
    decltype(curl_easy_strerror)* easyStrerror = nullptr;
    decltype(curl_slist_append)* slistAppend = nullptr;
    decltype(curl_slist_free_all)* slistFreeAll = nullptr;
    decltype(curl_mime_init)* mimeInit = nullptr;
    decltype(curl_mime_free)* mimeFree = nullptr;
    decltype(curl_mime_addpart)* mimeAddPart = nullptr;
    decltype(curl_mime_name)* mimeName = nullptr;
    decltype(curl_mime_data)* mimeData = nullptr;
    decltype(curl_mime_filename)* mimeFilename = nullptr;
    decltype(curl_mime_type)* mimeType = nullptr;

    // The library, loaded and initialised on the first call and kept to the end of the process;
    // null when it is missing or lacks a call, with the reason in `error` (the same at every call).
    static const CurlLibrary* Load(std::string& error);
};

}  // namespace holdout

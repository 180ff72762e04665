/*
 * Opens libcurl at run time, fills a table of function pointers from it and runs its global
 * start-up. Load does this once through function-local statics, whose initialisation C++ guards
 * against concurrent first calls; later calls only read the stored outcome. A failure is therefore
 * kept as well, and nothing tries again within the same process.
 */
#include "platform/http/CurlLibrary.h"

#include <dlfcn.h>

#include "platform/core/LibrarySymbol.h"
#include "platform/core/Log.h"

namespace holdout {
namespace {

constexpr const char* kLibrary = "libcurl.so.4";

// The chain stops at the first lookup that fails, leaving later pointers null; Load then withholds
// the whole table. A call added to CurlLibrary needs its lookup here, or its pointer stays null.
bool FindAll(void* handle, CurlLibrary& c) {
    return FindSymbol(handle, "curl_multi_init", c.multiInit) && FindSymbol(handle, "curl_multi_cleanup", c.multiCleanup) &&
           FindSymbol(handle, "curl_multi_add_handle", c.multiAdd) && FindSymbol(handle, "curl_multi_remove_handle", c.multiRemove) &&
           FindSymbol(handle, "curl_multi_perform", c.multiPerform) && FindSymbol(handle, "curl_multi_info_read", c.multiInfoRead) &&
           FindSymbol(handle, "curl_easy_init", c.easyInit) && FindSymbol(handle, "curl_easy_cleanup", c.easyCleanup) &&
           FindSymbol(handle, "curl_easy_setopt", c.setopt) && FindSymbol(handle, "curl_easy_getinfo", c.getinfo) &&
           FindSymbol(handle, "curl_easy_strerror", c.easyStrerror) && FindSymbol(handle, "curl_slist_append", c.slistAppend) &&
           FindSymbol(handle, "curl_slist_free_all", c.slistFreeAll) && FindSymbol(handle, "curl_mime_init", c.mimeInit) &&
           FindSymbol(handle, "curl_mime_free", c.mimeFree) && FindSymbol(handle, "curl_mime_addpart", c.mimeAddPart) &&
           FindSymbol(handle, "curl_mime_name", c.mimeName) && FindSymbol(handle, "curl_mime_data", c.mimeData) &&
           FindSymbol(handle, "curl_mime_filename", c.mimeFilename) && FindSymbol(handle, "curl_mime_type", c.mimeType);
}

// "" once the library is loaded into `library` and started, else why not.
std::string LoadInto(CurlLibrary& library) {
    // RTLD_NOW makes unresolved references fail here rather than in the middle of a transfer, and
    // RTLD_LOCAL keeps libcurl's symbols out of other libraries' lookups. The handle stays open
    // because the table's pointers are good only while the library is loaded.
    void* handle = dlopen(kLibrary, RTLD_NOW | RTLD_LOCAL);
    decltype(curl_global_init)* globalInit = nullptr;
    if (!handle || !FindAll(handle, library) || !FindSymbol(handle, "curl_global_init", globalInit)) {
        // dlerror clears its message as it hands it out and may give null, so it is called once
        // and the answer kept.
        const char* why = dlerror();
        return std::string("cannot load ") + kLibrary + ": " + (why ? why : "unknown error");
    }
    if (globalInit(CURL_GLOBAL_DEFAULT) != CURLE_OK) return std::string(kLibrary) + " could not start";
    return "";
}

}  // namespace

const CurlLibrary* CurlLibrary::Load(std::string& error) {
    static CurlLibrary library;
    static const std::string loadError = [] {  // once, on the first request's thread
        std::string why = LoadInto(library);
        if (!why.empty()) Log::Warning("HTTP: " + why);
        return why;
    }();
    // Written on success too, which clears any older text in the caller's string.
    error = loadError;
    return loadError.empty() ? &library : nullptr;
}

}  // namespace holdout

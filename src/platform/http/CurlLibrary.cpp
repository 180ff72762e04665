#include "platform/http/CurlLibrary.h"

#include <dlfcn.h>

#include "platform/core/Log.h"

namespace holdout {
namespace {

constexpr const char* kLibrary = "libcurl.so.4";

template <class Fn>
bool Find(void* handle, const char* name, Fn*& fn) {
    fn = reinterpret_cast<Fn*>(dlsym(handle, name));
    return fn != nullptr;
}

bool FindAll(void* handle, CurlLibrary& c) {
    return Find(handle, "curl_multi_init", c.multiInit) && Find(handle, "curl_multi_cleanup", c.multiCleanup) &&
           Find(handle, "curl_multi_add_handle", c.multiAdd) && Find(handle, "curl_multi_remove_handle", c.multiRemove) &&
           Find(handle, "curl_multi_perform", c.multiPerform) && Find(handle, "curl_multi_info_read", c.multiInfoRead) &&
           Find(handle, "curl_easy_init", c.easyInit) && Find(handle, "curl_easy_cleanup", c.easyCleanup) &&
           Find(handle, "curl_easy_setopt", c.setopt) && Find(handle, "curl_easy_getinfo", c.getinfo) &&
           Find(handle, "curl_easy_strerror", c.easyStrerror) && Find(handle, "curl_slist_append", c.slistAppend) &&
           Find(handle, "curl_slist_free_all", c.slistFreeAll) && Find(handle, "curl_mime_init", c.mimeInit) &&
           Find(handle, "curl_mime_free", c.mimeFree) && Find(handle, "curl_mime_addpart", c.mimeAddPart) &&
           Find(handle, "curl_mime_name", c.mimeName) && Find(handle, "curl_mime_data", c.mimeData) &&
           Find(handle, "curl_mime_filename", c.mimeFilename) && Find(handle, "curl_mime_type", c.mimeType);
}

// "" once the library is loaded into `library` and started, else why not.
std::string LoadInto(CurlLibrary& library) {
    void* handle = dlopen(kLibrary, RTLD_NOW | RTLD_LOCAL);
    decltype(curl_global_init)* globalInit = nullptr;
    if (!handle || !FindAll(handle, library) || !Find(handle, "curl_global_init", globalInit)) {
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
    error = loadError;
    return loadError.empty() ? &library : nullptr;
}

}  // namespace holdout

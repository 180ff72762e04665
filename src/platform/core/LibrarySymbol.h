#pragma once
// A call of a library loaded at run time (dlopen), found by its name and typed as the header
// declares it.

#include <dlfcn.h>

namespace holdout {

// False, and `fn` null, when the library has no such call.
template <class Fn>
bool FindSymbol(void* handle, const char* name, Fn*& fn) {
    fn = reinterpret_cast<Fn*>(dlsym(handle, name));
    return fn != nullptr;
}

}  // namespace holdout

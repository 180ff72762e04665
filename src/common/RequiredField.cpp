#include "common/RequiredField.h"

#include <cxxabi.h>

#include <cstdlib>
#include <memory>
#include <set>
#include <string>
#include <tuple>
#include <typeinfo>

#include "platform/core/Component.h"
#include "platform/core/GameObject.h"
#include "platform/core/Log.h"

namespace holdout {
namespace {

// "Menu_Ingame" for holdout::Menu_Ingame: the class name without its namespaces.
std::string KindName(const Component& c) {
    const char* mangled = typeid(c).name();
    int status = 0;
    std::unique_ptr<char, void (*)(void*)> plain(abi::__cxa_demangle(mangled, nullptr, nullptr, &status), std::free);
    std::string name = status == 0 && plain ? plain.get() : mangled;
    std::size_t scope = name.rfind("::");
    return scope == std::string::npos ? name : name.substr(scope + 2);
}

// An object's handle never comes back once it is gone, so a later object in the same place
// reports its own missing data again.
using Reported = std::tuple<std::uint32_t, std::uint32_t, const Component*, std::string>;

}  // namespace

void ReportMissing(const Component& owner, std::string_view field) {
    static std::set<Reported, std::less<>> reported;
    ObjectHandle object = owner.gameObject().handle();
    if (!reported.emplace(object.index, object.generation, &owner, std::string(field)).second) return;
    Log::Error(KindName(owner) + " on '" + owner.gameObject().Path() + "': scene data '" + std::string(field) +
               "' is missing");
}

}  // namespace holdout

#include "enemies/TemplateName.h"

#include <mutex>
#include <unordered_set>

namespace holdout {
namespace {

// Never destroyed: enemies may still read their names while objects go during program exit.
const std::string& Interned(std::string_view name) {
    static auto* names = new std::unordered_set<std::string>;
    static std::mutex guard;
    std::lock_guard lock(guard);
    return *names->emplace(name).first;
}

}  // namespace

TemplateName::TemplateName() : TemplateName(std::string_view{}) {}

TemplateName::TemplateName(std::string_view name) : name_(&Interned(name)) {}

}  // namespace holdout

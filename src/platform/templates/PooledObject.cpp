#include "platform/templates/PooledObject.h"

#include <mutex>
#include <unordered_set>

namespace holdout {
namespace {

// Never given back: there are only as many names as templates, and instances may still read
// theirs while objects go during program exit.
const std::string& InternedTemplateName(std::string_view name) {
    static auto* names = new std::unordered_set<std::string>;
    static std::mutex guard;
    std::lock_guard lock(guard);
    return *names->emplace(name).first;
}

}  // namespace

PooledObject::PooledObject(std::string_view templateName) : templateName_(&InternedTemplateName(templateName)) {}

}  // namespace holdout

#include "app/HeadlessHost.h"

#include "app/Dump.h"

namespace holdout {

std::string HeadlessHost::Pointer(const std::string& verb, GameObject&, GameObject*) {
    return verb + ": pointer input is not wired yet";
}

std::string HeadlessHost::Type(GameObject&, const std::string&) { return "type: text input is not wired yet"; }

std::string HeadlessHost::Back() { return "key back: not wired yet"; }

std::string HeadlessHost::Dump(const std::string& path) { return WriteDump(path); }

std::string HeadlessHost::Screenshot(const std::string&) { return "screenshot needs a window; run without --headless"; }

}  // namespace holdout

/*
 * Hands a script's pointer, typing, back and dump steps on to the input driver or to WriteDump and
 * gives back the text each returns; a screenshot is answered with a refusal alone.
 */
#include "app/HeadlessHost.h"

#include "app/Dump.h"

namespace holdout {

std::string HeadlessHost::Pointer(const std::string& verb, GameObject& target, GameObject* dropOn) {
    return input_.Pointer(verb, target, dropOn);
}

std::string HeadlessHost::Type(GameObject& target, const std::string& text) { return input_.Type(target, text); }

std::string HeadlessHost::Back() { return input_.Back(); }

std::string HeadlessHost::Dump(const std::string& path) { return WriteDump(path); }

std::string HeadlessHost::Screenshot(const std::string&) { return "screenshot needs a window; run without --headless"; }

}  // namespace holdout

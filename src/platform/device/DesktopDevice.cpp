/*
 * Carries out device requests by desktop means, calling the shake and clipboard hooks only when
 * they are installed. A link must pass IsOpenableUrl before the launcher sees it; the default
 * launcher starts a child process and returns at once.
 */
#include "platform/device/DesktopDevice.h"

#include <spawn.h>
#include <sys/utsname.h>
#include <sys/wait.h>

#include <vector>

#include "platform/core/Engine.h"
#include "platform/core/Log.h"

extern char** environ;

namespace holdout {

void DesktopDevice::Vibrate() {
    ++vibrations_;
    Log::Info("vibrate");
    if (shake_) shake_();
}

bool DesktopDevice::OpenUrl(const std::string& url) {
    if (!IsOpenableUrl(url)) {
        Log::Warning("link refused: only http, https and mailto links are opened");
        return false;
    }
    if (launcher_(url)) return true;
    Log::Error("no program could open the link");
    return false;
}

void DesktopDevice::CopyToClipboard(const std::string& text) {
    if (!clipboard_) return Log::Warning("no clipboard to copy to");
    clipboard_(text);
}

bool DesktopDevice::XdgOpen(const std::string& url) {
    static std::vector<pid_t> running;  // openers started earlier, reaped once they end
    // waitpid gives 0 for a child still running; any other answer means it has ended or cannot be
    // waited for, so it leaves the list. Without this, finished openers would remain as zombies.
    std::erase_if(running, [](pid_t p) { return waitpid(p, nullptr, WNOHANG) != 0; });
    // argv wants writable char pointers, so both texts are copied into strings that live past the
    // spawn.
    std::string program = "xdg-open", link = url;
    char* argv[] = {program.data(), link.data(), nullptr};  // no shell: the link stays one argument
    pid_t pid = 0;
    // Success means only that the opener was started; its exit status is never read.
    if (posix_spawnp(&pid, "xdg-open", nullptr, nullptr, argv, environ) != 0) return false;
    running.push_back(pid);
    return true;
}

DeviceInfo DesktopDevice::Info() const {
    utsname u{};
    if (uname(&u) != 0) return {HOLDOUT_VERSION, "Desktop", "unknown"};
    return {HOLDOUT_VERSION, std::string("Desktop ") + u.machine, std::string(u.sysname) + " " + u.release};
}

void DesktopDevice::Quit() {
    Log::Info("quit");
    if (Engine::HasCurrent()) Engine::Current().RequestQuit();
}

}  // namespace holdout

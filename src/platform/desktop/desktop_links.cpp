#include "platform/desktop/desktop_links.h"

#include <spawn.h>
#include <sys/wait.h>

#include <cerrno>
#include <thread>

extern char** environ;

namespace platform {

void DesktopLinkLauncher::operator()(const std::string& url, const LinkOpener::Answer& answer) const {
    std::string argument = url;
    std::string name = program;
    char* arguments[] = {name.data(), argument.data(), nullptr};
    pid_t child = 0;
    if (posix_spawnp(&child, program.c_str(), nullptr, nullptr, arguments, environ) != 0) return answer(false);

    // The opener may wait for the browser that it starts, so the game does not wait for it.
    std::thread([child, answer] {
        int status = 0;
        pid_t ended = 0;
        do ended = waitpid(child, &status, 0);
        while (ended < 0 && errno == EINTR);
        // Without an exit status there is nothing to tell the player.
        answer(ended != child || (WIFEXITED(status) && WEXITSTATUS(status) == 0));
    }).detach();
}

}  // namespace platform

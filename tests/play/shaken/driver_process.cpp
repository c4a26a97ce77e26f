/*
 * Runs a program as a child process and talks to it over a socket pair that serves as the child's
 * standard input and output. The constructor starts it or throws, Ask sends one line and waits for
 * one line of JSON, and the destructor kills and reaps it. Ask has no time limit, so a child that
 * is silent but alive holds the caller until it is killed.
 */
#include "play/shaken/driver_process.h"

#include <fcntl.h>
#include <spawn.h>
#include <sys/socket.h>
#include <sys/wait.h>
#include <unistd.h>

#include <array>
#include <csignal>

#include "engine/scene/resources.h"

DriverProcess::DriverProcess(std::vector<std::string> arguments) {
    arguments.insert(arguments.begin(), engine::resources::Folder() + "/../tumbletta-drive");
    // These pointers reach into the strings of arguments, which must not change until posix_spawn
    // has returned. The null ends the list.
    std::vector<char*> words;
    for (std::string& argument : arguments) words.push_back(argument.data());
    words.push_back(nullptr);

    // A socket, because writing to a pipe whose reader is dead would end the test itself.
    int ends[2];
    if (socketpair(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC, 0, ends) != 0) throw std::runtime_error("No socket");
    posix_spawn_file_actions_t files;
    posix_spawn_file_actions_init(&files);
    posix_spawn_file_actions_adddup2(&files, ends[1], STDIN_FILENO);
    posix_spawn_file_actions_adddup2(&files, ends[1], STDOUT_FILENO);
    posix_spawn_file_actions_addopen(&files, STDERR_FILENO, "/dev/null", O_WRONLY, 0);
    const int error = posix_spawn(&id_, words.front(), &files, nullptr, words.data(), environ);
    posix_spawn_file_actions_destroy(&files);
    // Once the parent's copy is closed, the death of the child makes read in Ask return instead of
    // waiting forever.
    close(ends[1]);
    line_ = ends[0];
    if (error == 0) return;
    close(line_);
    throw std::runtime_error("Cannot start " + arguments.front());
}

DriverProcess::~DriverProcess() {
    Kill();
    // Until the child is reaped its id stays taken, so a Kill after its death cannot hit another
    // process.
    waitpid(id_, nullptr, 0);
    close(line_);
}

std::optional<nlohmann::json> DriverProcess::Ask(const std::string& command) {
    const std::string question = command + "\n";
    send(line_, question.data(), question.size(), MSG_NOSIGNAL);
    std::string answer;
    for (std::array<char, 4096> piece; !answer.ends_with('\n');) {
        const auto count = read(line_, piece.data(), piece.size());
        if (count <= 0) return std::nullopt;
        answer.append(piece.data(), count);
    }
    return nlohmann::json::parse(answer);
}

void DriverProcess::Kill() const {
    kill(id_, SIGKILL);
}

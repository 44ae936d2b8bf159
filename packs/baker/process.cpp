// Runs a program and collects what it prints.
#include "packs/baker/process.h"

#include <fcntl.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstring>

namespace baker {
namespace {

// Starts a child with both its outputs joined in one pipe, reads that pipe to its end, and only
// then waits for the exit status. Waiting first could hang, since a child that fills the pipe
// stops until someone reads.
std::string drain(int descriptor) {
    std::string text;
    char buffer[4096];
    for (ssize_t count; (count = read(descriptor, buffer, sizeof buffer)) > 0;) text.append(buffer, count);
    return text;
}

}  // namespace

std::string run_program(const std::vector<std::string>& command, const Path& folder) {
    std::vector<char*> arguments;
    for (const std::string& word : command) arguments.push_back(const_cast<char*>(word.c_str()));
    arguments.push_back(nullptr);

    int ends[2];
    // Layers render on several threads, and close-on-exec keeps a child started by another thread
    // from inheriting these ends and holding the pipe open.
    if (pipe2(ends, O_CLOEXEC) != 0) throw Error("cannot make a pipe for " + command[0]);
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_addopen(&actions, STDIN_FILENO, "/dev/null", O_RDONLY, 0);
    posix_spawn_file_actions_adddup2(&actions, ends[1], STDOUT_FILENO);
    posix_spawn_file_actions_adddup2(&actions, ends[1], STDERR_FILENO);
    if (!folder.empty()) posix_spawn_file_actions_addchdir_np(&actions, folder.c_str());

    pid_t child = 0;
    const int failure = posix_spawnp(&child, arguments[0], &actions, nullptr, arguments.data(), environ);
    posix_spawn_file_actions_destroy(&actions);
    // Our own copy of the writing end must go, or the reading below would never meet the end.
    close(ends[1]);
    const std::string output = drain(ends[0]);
    close(ends[0]);
    if (failure) throw Error("cannot run " + command[0] + ": " + std::strerror(failure));

    int status = 0;
    // A nonzero status covers a failing exit code and death by a signal alike.
    if (waitpid(child, &status, 0) != child || status != 0) throw Error(command[0] + " failed:\n" + output);
    return output;
}

}  // namespace baker

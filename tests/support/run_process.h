// The one way the test harnesses start a program: in a directory of its own,
// with its standard streams from and into files.
#pragma once

#include <fcntl.h>
#include <signal.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <filesystem>
#include <string>
#include <thread>
#include <vector>

namespace tc::test_support {

// Bounds on one run: a run past its time is killed (a hang fails the test in
// seconds, not at CI's timeout); a memory bound caps its address space.
struct ProcessLimits {
  std::chrono::milliseconds time{0};  // 0: none
  rlim_t address_space = 0;           // bytes; 0: none
};

// What RunProcess gives for a run killed at its time limit.
inline constexpr int kTimedOut = -2;

// Runs `argv` in `dir` with standard input from `in` and standard output and
// error into files. Returns the exit code, -1 when it did not exit normally,
// or kTimedOut.
inline int RunProcess(const std::vector<std::string>& argv, const std::filesystem::path& dir,
                      const std::filesystem::path& in, const std::filesystem::path& out,
                      const std::filesystem::path& err, const ProcessLimits& limits = {}) {
  const pid_t pid = fork();
  if (pid < 0) return -1;
  if (pid == 0) {
    if (chdir(dir.c_str()) != 0) _exit(126);
    const int fd_in = open(in.c_str(), O_RDONLY);
    const int fd_out = open(out.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
    const int fd_err = open(err.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
    if (fd_in < 0 || fd_out < 0 || fd_err < 0) _exit(126);
    dup2(fd_in, 0);
    dup2(fd_out, 1);
    dup2(fd_err, 2);
    if (limits.address_space != 0) {
      const rlimit limit{limits.address_space, limits.address_space};
      if (setrlimit(RLIMIT_AS, &limit) != 0) _exit(126);
    }
    std::vector<char*> args;
    for (const std::string& a : argv) args.push_back(const_cast<char*>(a.c_str()));
    args.push_back(nullptr);
    execv(args[0], args.data());
    _exit(127);
  }
  int status = 0;
  if (limits.time.count() == 0) {
    if (waitpid(pid, &status, 0) != pid) return -1;
    return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
  }
  const auto deadline = std::chrono::steady_clock::now() + limits.time;
  while (waitpid(pid, &status, WNOHANG) == 0) {
    if (std::chrono::steady_clock::now() > deadline) {
      kill(pid, SIGKILL);
      waitpid(pid, &status, 0);
      return kTimedOut;
    }
    std::this_thread::sleep_for(std::chrono::milliseconds(5));
  }
  return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
}

}  // namespace tc::test_support

// Runs one program and reports its wall time, exit status and peak resident
// memory. The benchmark starts every measured program through this small
// launcher: a child forked from the large benchmark script itself would be
// charged with the script's own memory, since the kernel records the peak of
// the address space that exec replaces.
//
//   measure [--stdin TEXT] [--output FILE] [--timeout SECONDS] -- PROGRAM [ARGS...]
//
// TEXT is given to the program as its standard input; its standard output and
// standard error go to FILE (default /dev/null). One line is printed:
//   exit=N wall_ns=N maxrss_kb=N user_ns=N sys_ns=N
// exit is the exit code, 128 + the signal for a program killed by a signal,
// and -1 when the timeout ended it.

#include <fcntl.h>
#include <signal.h>
#include <spawn.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <time.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>

extern char** environ;

namespace {

struct Options {
  std::string input;
  const char* output = "/dev/null";
  unsigned timeout = 0;
  char** program = nullptr;
};

volatile sig_atomic_t child_pid = 0;
volatile sig_atomic_t timed_out = 0;

[[noreturn]] void Usage() {
  std::fprintf(stderr,
               "usage: measure [--stdin TEXT] [--output FILE] [--timeout SECONDS] -- PROGRAM "
               "[ARGS...]\n");
  std::exit(2);
}

Options ParseOptions(int argc, char** argv) {
  Options options;
  int i = 1;
  for (; i < argc && std::strcmp(argv[i], "--") != 0; i += 2) {
    if (i + 1 >= argc) Usage();
    if (std::strcmp(argv[i], "--stdin") == 0) {
      options.input = argv[i + 1];
    } else if (std::strcmp(argv[i], "--output") == 0) {
      options.output = argv[i + 1];
    } else if (std::strcmp(argv[i], "--timeout") == 0) {
      options.timeout = static_cast<unsigned>(std::strtoul(argv[i + 1], nullptr, 10));
    } else {
      Usage();
    }
  }
  if (i + 1 >= argc) Usage();
  options.program = argv + i + 1;
  return options;
}

void KillOnAlarm(int) {
  timed_out = 1;
  if (child_pid > 0) kill(child_pid, SIGKILL);
}

long long NowNs() {
  timespec t{};
  clock_gettime(CLOCK_MONOTONIC, &t);
  return static_cast<long long>(t.tv_sec) * 1000000000LL + t.tv_nsec;
}

long long Ns(const timeval& t) {
  return static_cast<long long>(t.tv_sec) * 1000000000LL + static_cast<long long>(t.tv_usec) * 1000LL;
}

// Starts the program with the read end of in_pipe as its standard input.
pid_t Spawn(const Options& options, int in_pipe[2]) {
  posix_spawn_file_actions_t actions;
  posix_spawn_file_actions_init(&actions);
  posix_spawn_file_actions_adddup2(&actions, in_pipe[0], 0);
  posix_spawn_file_actions_addclose(&actions, in_pipe[0]);
  posix_spawn_file_actions_addclose(&actions, in_pipe[1]);
  posix_spawn_file_actions_addopen(&actions, 1, options.output, O_WRONLY | O_CREAT | O_TRUNC,
                                   0644);
  posix_spawn_file_actions_adddup2(&actions, 1, 2);
  pid_t pid = 0;
  int error = posix_spawnp(&pid, options.program[0], &actions, nullptr, options.program, environ);
  posix_spawn_file_actions_destroy(&actions);
  if (error != 0) {
    std::fprintf(stderr, "measure: cannot start %s: %s\n", options.program[0],
                 std::strerror(error));
    std::exit(2);
  }
  return pid;
}

void FeedInput(const std::string& input, int in_pipe[2]) {
  close(in_pipe[0]);
  size_t done = 0;
  while (done < input.size()) {
    ssize_t put = write(in_pipe[1], input.data() + done, input.size() - done);
    if (put <= 0) break;  // the program has closed its input: it did not want more
    done += static_cast<size_t>(put);
  }
  close(in_pipe[1]);
}

int ExitCode(int status) {
  if (timed_out) return -1;
  if (WIFEXITED(status)) return WEXITSTATUS(status);
  return 128 + WTERMSIG(status);
}

}  // namespace

int main(int argc, char** argv) {
  Options options = ParseOptions(argc, argv);
  signal(SIGPIPE, SIG_IGN);
  int in_pipe[2];
  if (pipe(in_pipe) != 0) {
    std::perror("measure: pipe");
    return 2;
  }
  struct sigaction alarm_action {};
  alarm_action.sa_handler = KillOnAlarm;
  sigaction(SIGALRM, &alarm_action, nullptr);

  const long long start = NowNs();
  pid_t pid = Spawn(options, in_pipe);
  child_pid = pid;
  if (options.timeout > 0) alarm(options.timeout);
  FeedInput(options.input, in_pipe);
  int status = 0;
  rusage usage{};
  while (wait4(pid, &status, 0, &usage) < 0) {
    if (errno != EINTR) {
      std::perror("measure: wait4");
      return 2;
    }
  }
  const long long wall = NowNs() - start;
  std::printf("exit=%d wall_ns=%lld maxrss_kb=%ld user_ns=%lld sys_ns=%lld\n", ExitCode(status),
              wall, usage.ru_maxrss, Ns(usage.ru_utime), Ns(usage.ru_stime));
  return 0;
}

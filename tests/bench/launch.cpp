/*
 * Starts a program with its standard error tied to a pipe and reads that pipe until the words
 * "first frame" arrive. The clock covers the spawn as well as the program's own start. Peak memory
 * is then read from /proc while the child still lives, and only after that is it killed and
 * reaped.
 */
#include "tests/bench/launch.h"

#include <signal.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <fstream>
#include <stdexcept>
#include <thread>

namespace quillmere {

// The kernel gives these figures in kB, and std::stod skips the blanks before the number and stops
// at the unit: 20480 kB gives 20.
double memoryMiB(const std::string& process, const std::string& figure) {
  std::ifstream status("/proc/" + process + "/status");
  for (std::string line; std::getline(status, line);) {
    if (line.starts_with(figure + ":")) return std::stod(line.substr(figure.size() + 1)) / 1024;
  }
  throw std::runtime_error("no " + figure + " for process " + process);
}

Launch measureLaunch(std::vector<std::string> command) {
  std::vector<char*> arguments;
  for (std::string& word : command) arguments.push_back(word.data());
  // The spawned program's argument list must end in a null pointer. The others point into command,
  // which outlives the call.
  arguments.push_back(nullptr);

  int ends[2];
  if (pipe(ends) != 0) throw std::runtime_error("no pipe");
  posix_spawn_file_actions_t redirect;
  posix_spawn_file_actions_init(&redirect);
  posix_spawn_file_actions_adddup2(&redirect, ends[1], STDERR_FILENO);

  const auto start = std::chrono::steady_clock::now();
  pid_t child = 0;
  const int error = posix_spawn(&child, arguments[0], &redirect, nullptr, arguments.data(), environ);
  posix_spawn_file_actions_destroy(&redirect);
  // While the parent held this end open, read would never report the end of the pipe if the child
  // died.
  close(ends[1]);
  if (error) throw std::runtime_error("cannot start " + command[0]);

  std::string log;
  // Searches all the text so far, so the words are found even when two reads split them.
  for (char buffer[512]; log.find("first frame") == log.npos;) {
    const ssize_t count = read(ends[0], buffer, sizeof buffer);
    if (count <= 0) throw std::runtime_error(command[0] + " ended before its first frame:\n" + log);
    log.append(buffer, count);
  }
  const std::chrono::duration<double, std::milli> time = std::chrono::steady_clock::now() - start;

  std::this_thread::sleep_for(std::chrono::milliseconds(300));
  const double peak = memoryMiB(std::to_string(child), "VmHWM");
  kill(child, SIGKILL);
  waitpid(child, nullptr, 0);
  close(ends[0]);
  return {time.count(), peak};
}

}  // namespace quillmere

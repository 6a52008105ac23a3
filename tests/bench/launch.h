// Times a program from its start to its first frame.
#pragma once

#include <string>
#include <vector>

namespace quillmere {

struct Launch {
  double milliseconds;
  double peakMiB;  // Once the first frame has had time to be drawn.
};

// Runs the command until it writes "first frame" to its standard error, and then ends it.
Launch measureLaunch(std::vector<std::string> command);

// A figure of /proc/<process>/status, such as "VmRSS".
double memoryMiB(const std::string& process, const std::string& figure);

}  // namespace quillmere

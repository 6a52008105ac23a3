// What happened in a run, one event a line, and the questions that a test can put to it.
#pragma once

#include <initializer_list>
#include <span>
#include <stdexcept>
#include <string>
#include <string_view>

namespace quillmere::playtest {

// The run did not go as it should.
struct Failure : std::runtime_error {
  using std::runtime_error::runtime_error;
};

struct Event {
  double time = 0;
  std::string text;  // Such as "sound once ToolCome.mp3".

  // A pattern is some whole words of an event: "ToolCome.mp3", "stop rain.mp3", "store LevelOpen_2 true".
  bool matches(std::string_view pattern) const;
};

// A stretch of a trace, good until the game next runs. What it does not find raises a Failure.
class TraceView {
 public:
  TraceView(std::span<const Event> events, double frameSeconds) : events(events), frame(frameSeconds) {}

  // What follows, or comes before, the first such event.
  TraceView after(std::string_view pattern) const;
  TraceView before(std::string_view pattern) const;
  double timeOf(std::string_view pattern) const;
  int count(std::string_view pattern) const;

  // Other events may lie between them.
  void expectInOrder(std::initializer_list<std::string_view> patterns) const;
  // From the first `from` to the next `to`, give or take two frames.
  void expectGap(std::string_view from, std::string_view to, double seconds) const;
  void expectCount(std::string_view pattern, int times) const;

 private:
  std::size_t find(std::string_view pattern) const;

  std::span<const Event> events;
  double frame;
};

}  // namespace quillmere::playtest

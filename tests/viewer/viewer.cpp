// A developer's tool: draws a skeleton's animations, or particle files over time, on one sheet.
#include <algorithm>
#include <cmath>
#include <filesystem>
#include <iostream>
#include <map>
#include <sstream>

#include "engine/core/errors.h"
#include "engine/draw/canvas.h"
#include "engine/draw/frame.h"
#include "engine/draw/offscreen_context.h"
#include "engine/draw/png.h"
#include "engine/draw/renderer.h"
#include "engine/engine.h"
#include "engine/platform/audio_output.h"
#include "engine/platform/files.h"
#include "engine/platform/host_calls.h"
#include "engine/runtime.h"

namespace quillmere {
namespace {

constexpr const char* kUsage = R"(Usage: viewer OUT.png FILE.json|FILE.plist... [options]
Draws a row for each animation of a skeleton and for each particle file, and prints what the rows are.
Each cell is the game's whole screen.

  --frames N        cells in a row (6)
  --zoom Z          pixels to a unit (0.3)
  --at X,Y          where the node stands (a skeleton 384,100; particles 384,512)
  --scale X,Y       the node's scale (1,1)
  --animation A,B   only these animations
  --show A,B        slots to show
  --hide A,B        slots to hide
  --seconds S       the time that a row of particles covers (2)
  --resources DIR   the built resources (Resources, beside this program)
)";

constexpr Size kScreen{768, 1024};
// Longer stretches are cut into steps of at most this length, so that the motion advances much as
// it does in a running game.
constexpr double kLongestStep = 1.0 / 60;

// Words that start with two dashes are options and take the next word as their value; the others
// are files. A wrong command line ends in a std::logic_error, for which main() prints the usage.
class Options {
 public:
  Options(int count, char** arguments) {
    // Entered before the loop, because the loop accepts just the options that are already in the
    // map. The path comes from the running program, so the current directory doesn't matter.
    values["--resources"] = std::filesystem::canonical("/proc/self/exe").replace_filename("Resources");
    for (int i = 1; i < count; ++i) {
      const std::string word = arguments[i];
      if (!word.starts_with("--")) {
        files.push_back(word);
      } else if (values.contains(word) && i + 1 < count) {
        // Skips the value, so that it isn't read as a file. An option at the very end has no value
        // and is refused.
        values[word] = arguments[++i];
      } else {
        throw std::invalid_argument(word);
      }
    }
    // Needs the sheet and at least one file to draw. The smallest zoom, 0.01, still gives cells of
    // 8 by 10 pixels.
    if (files.size() < 2 || !files[0].ends_with(".png") || frames() < 1 || number("--zoom") < 0.01f)
      throw std::invalid_argument("options");
  }

  const std::string& text(const std::string& option) const { return values.at(option); }
  float number(const std::string& option) const { return std::stof(text(option)); }
  int frames() const { return std::stoi(text("--frames")); }

  // An empty option gives an empty list, which callers take to mean that nothing was asked for.
  std::vector<std::string> list(const std::string& option) const {
    std::vector<std::string> items;
    std::istringstream stream(text(option));
    for (std::string item; std::getline(stream, item, ',');) items.push_back(item);
    return items;
  }

  // Takes the first and the last number, so a single one serves for both: a scale of 2 becomes
  // 2,2.
  Vec2 point(const std::string& option, Vec2 usual) const {
    const std::vector<std::string> items = list(option);
    return items.empty() ? usual : Vec2{std::stof(items.front()), std::stof(items.back())};
  }

  std::vector<std::string> files;  // The sheet, then what to draw on it.

 private:
  std::map<std::string, std::string> values = {{"--frames", "6"},  {"--zoom", "0.3"},  {"--at", ""},
                                               {"--scale", "1"},   {"--show", ""},     {"--hide", ""},
                                               {"--seconds", "2"}, {"--animation", ""}};
};

// Mid-grey shows both light and dark things.
struct Backdrop : Layer {
  void draw(Canvas& canvas, const Transform&) const override { canvas.fill({.color = {110, 120, 135}}); }
};

// Gives an empty answer to every call, since there is no device behind the viewer.
struct NoHost : HostCalls {
  std::string call(const HostMethod&, std::span<const int>) override { return {}; }
};

// Each row puts one node on the shared stage, lets the engine run for the row's time, copies a
// picture per cell and takes the node away again. The rows gather in one image.
class Viewer {
 public:
  explicit Viewer(const Options& options) : options(options) {
    sceneRunner().setDesignResolution(kScreen);
    auto backdrop = std::make_unique<Backdrop>();
    stage = backdrop.get();
    sceneRunner().runScene(std::make_unique<Scene>(std::move(backdrop)));
    engine.step(0);
  }

  void addSkeleton(const std::string& json) {
    // The atlas is expected beside the skeleton, under the same name.
    SkeletonNode* node = stage->addSkeleton(json, std::filesystem::path(json).replace_extension(".atlas"),
                                            options.point("--at", {384, 100}));
    node->setScale(options.point("--scale", {}));
    for (const std::string& slot : options.list("--hide")) node->setSlotAlpha(slot, 0);
    // Showing comes after hiding, so a slot named in both lists is shown.
    for (const std::string& slot : options.list("--show")) node->setSlotAlpha(slot, 1);
    std::vector<std::string> animations = options.list("--animation");
    if (animations.empty())
      for (const auto& [name, animation] : node->skeleton().animations) animations.push_back(name);
    // One node plays the animations one after the other, and each row lasts as long as its
    // animation.
    for (const std::string& name : animations) {
      node->play(name);
      addRow(json + ", " + name, node->skeleton().animations.at(name).duration);
    }
    node->removeFromParent();
  }

  void addParticles(const std::string& plist) {
    ParticleSystem* node = stage->addParticles(plist, options.point("--at", kScreen.centre()));
    node->setScale(options.point("--scale", {}));
    // A particle file gives no length for its row, so the option decides.
    addRow(plist, options.number("--seconds"));
    // Otherwise these particles would appear in the rows that follow.
    node->removeFromParent();
  }

  const Image& sheet() const { return rows; }

 private:
  // The last cell shows the row's end.
  void addRow(const std::string& title, double seconds) {
    // The old height is kept as the place where the new row begins.
    const int width = static_cast<int>(cell.width), height = static_cast<int>(cell.height), top = rows.height;
    // Each cell gets one spare pixel to its right and below, which stays black as a dividing line.
    // At zoom 0.3 a cell is 230 by 307, so six of them make a sheet 1386 wide and each row adds
    // 308.
    rows.width = (width + 1) * options.frames();
    rows.height += height + 1;
    // Growing the image leaves the earlier rows in place, because the width is the same for every
    // row.
    rows.pixels.resize(static_cast<std::size_t>(rows.width) * rows.height, {0, 0, 0, 255});
    for (int column = 0; column < options.frames(); ++column) {
      // Time passes before the picture is taken, so with 2 s and six cells the first shows 0.33 s
      // and the sixth 2 s. The last step of a cell is cut to what is left. An animation of length
      // 0 takes no steps, and its cells are alike.
      for (double left = seconds / options.frames(); left > 0; left -= kLongestStep)
        engine.step(std::min(left, kLongestStep));
      engine.draw();
      const Image frame = readFrame(*gles, cell);
      for (int y = 0; y < height; ++y)
        std::copy_n(&frame.at(0, y), width, &rows.at(column * (width + 1), top + y));
    }
    // The height already includes this row, so the division numbers the rows from 1.
    std::cout << rows.height / (height + 1) << ": " << title << ", " << seconds << " s\n";
  }

  // The order of the members matters. The cell size is needed by the context and the engine, the
  // context has to exist before the renderer is made, and the engine refers to what stands above
  // it and so is destroyed before that. The options are held by reference and must outlive the
  // viewer.
  const Options& options;
  const Size cell{std::round(kScreen.width * options.number("--zoom")),
                  std::round(kScreen.height* options.number("--zoom"))};
  OffscreenContext context{cell};
  std::unique_ptr<Renderer> gles = makeGlesRenderer();
  Files resources{options.text("--resources"), std::filesystem::temp_directory_path()};
  SilentAudioOutput silence{&resources};
  NoHost host;
  Engine engine{
      {.renderer = *gles, .audioOutput = silence, .hostCalls = host, .files = resources, .frameSize = cell}};
  Node* stage = nullptr;
  Image rows;
};

void makeSheet(const Options& options) {
  Viewer viewer(options);
  // The first file is the sheet itself.
  for (const std::string& file : std::span(options.files).subspan(1))
    file.ends_with(".plist") ? viewer.addParticles(file) : viewer.addSkeleton(file);
  // Written once everything is drawn, so a failure while drawing leaves an existing sheet as it
  // was.
  if (const std::error_code error =
          replaceFile(std::filesystem::absolute(options.files[0]), encodePng(viewer.sheet())))
    throw FatalError(options.files[0] + ": " + error.message());
}

}  // namespace
}  // namespace quillmere

// Returns 0 for a finished sheet, 1 for a fatal error such as a sheet that can't be written, and 2
// for a wrong command line. Numbers that std::stoi or std::stof can't read count as the latter,
// since they throw logic errors too.
int main(int count, char** arguments) {
  try {
    quillmere::makeSheet({count, arguments});
    return 0;
  } catch (const quillmere::FatalError& error) {
    std::cerr << error.what() << '\n';
    return 1;
  } catch (const std::logic_error&) {
    std::cerr << quillmere::kUsage;
    return 2;
  }
}

/*
 * Turns the text of a plist into a checked Emitter. Settings parses the XML once and indexes the
 * top dictionary by key; readEmitter then asks it for each value, with a fallback where a key is
 * optional. Whatever is wrong ends in a FatalError, so a caller gets a complete emitter or none.
 */
#include "engine/particles/emitter.h"

#include <pugixml.hpp>

#include <charconv>
#include <cmath>
#include <map>

#include "engine/core/errors.h"

namespace quillmere {
namespace {

constexpr float kLargestNumber = 1e6f;
constexpr float kShortestLifespan = 0.001f;
constexpr float kMostParticles = 20000;

// The blend factors, by their numbers in GL.
constexpr float kOne = 1, kSourceAlpha = 770, kOneMinusSourceAlpha = 771;

// The top dictionary of a plist.
class Settings {
 public:
  explicit Settings(std::string_view plist) {
    // from_chars does not skip spaces, so the text is trimmed here. The document keeps its own
    // copy of the buffer.
    const pugi::xml_parse_result parsed = document.load_buffer(
        plist.data(), plist.size(), pugi::parse_default | pugi::parse_trim_pcdata, pugi::encoding_utf8);
    if (!parsed) throw FatalError(std::string("not XML: ") + parsed.description());
    // Each key is paired with the node right after it. A value element with no text is stored as
    // empty, and a repeated key keeps its last value.
    for (pugi::xml_node key : document.child("plist").child("dict").children("key"))
      values[key.child_value()] = key.next_sibling().child_value();
  }

  std::string_view text(const std::string& key) const {
    const auto found = values.find(key);
    if (found == values.end() || found->second.empty()) throw FatalError(key + " is missing");
    return found->second;
  }

  float number(const std::string& key) const {
    const std::string_view digits = text(key);
    const char* const end = digits.data() + digits.size();
    double value = 0;
    const auto [stop, error] = std::from_chars(digits.data(), end, value);
    // The comparison is negated so that it also rejects "nan", which from_chars accepts. Text left
    // over, as in "12px", is an error too.
    if (error != std::errc() || stop != end || !(std::abs(value) <= kLargestNumber))
      throw FatalError(key + " is not a usable number");
    return static_cast<float>(value);
  }

  // The fallback is for an absent key; one that is present but empty or malformed still throws.
  float numberOr(const std::string& key, float absent) const {
    return values.contains(key) ? number(key) : absent;
  }

  Spread spread(const std::string& mean, const std::string& variance) const {
    // A negative variance would make longestLife too short, so the sign is dropped.
    return {numberOr(mean, 0), std::abs(numberOr(variance, 0))};
  }
  Spread spread(const std::string& mean) const { return spread(mean, mean + "Variance"); }

  ColorSpread color(const std::string& name) const {
    // For "startColor" this reads "startColorRed" and "startColorVarianceRed".
    const auto channel = [&](const char* which) { return spread(name + which, name + "Variance" + which); };
    return {channel("Red"), channel("Green"), channel("Blue"), channel("Alpha")};
  }

 private:
  pugi::xml_document document;
  std::map<std::string_view, std::string_view> values;  // Views into the document.
};

Blend readBlend(const Settings& settings) {
  const float source = settings.numberOr("blendFuncSource", kSourceAlpha);
  if (source != kOne && source != kSourceAlpha) throw FatalError("blendFuncSource must be 1 or 770");
  const float destination = settings.numberOr("blendFuncDestination", kOneMinusSourceAlpha);
  // The destination factor alone picks the blend; both accepted source factors lead to the same
  // result.
  if (destination == kOne) return Blend::Additive;
  if (destination == kOneMinusSourceAlpha) return Blend::Normal;
  throw FatalError("blendFuncDestination must be 1 or 771");
}

}  // namespace

Emitter readEmitter(std::string_view plist) {
  const Settings settings(plist);
  if (settings.numberOr("emitterType", 0) != 0) throw FatalError("emitterType must be 0, a gravity emitter");
  const float count = settings.number("maxParticles");
  const float lifespan = settings.number("particleLifespan");
  // Also keeps zero and negative lifespans out of the division below.
  if (lifespan < kShortestLifespan) throw FatalError("particleLifespan is too short");

  // The rate keeps about maxParticles in the air: 100 particles that live 2 seconds on average
  // make 50 a second.
  const Emitter emitter{
      .texture = std::string(settings.text("textureFileName")),
      .blend = readBlend(settings),
      .rate = count / lifespan,
      .duration = settings.number("duration"),
      .lifespan = settings.spread("particleLifespan"),
      .sourceVariance = {settings.numberOr("sourcePositionVariancex", 0),
                         settings.numberOr("sourcePositionVariancey", 0)},
      .angle = settings.spread("angle"),
      .speed = settings.spread("speed"),
      .gravity = {settings.numberOr("gravityx", 0), settings.numberOr("gravityy", 0)},
      .radialAcceleration = settings.spread("radialAcceleration", "radialAccelVariance"),
      .tangentialAcceleration = settings.spread("tangentialAcceleration", "tangentialAccelVariance"),
      .startColor = settings.color("startColor"),
      .finishColor = settings.color("finishColor"),
      .startSize = settings.spread("startParticleSize"),
      .finishSize = settings.spread("finishParticleSize"),
      .startRotation = settings.spread("rotationStart"),
      .finishRotation = settings.spread("rotationEnd"),
  };
  // The longest life decides how many can be alive at once. With 50 a second and a life of 2 plus
  // or minus 1 second, that is 150, not 100.
  if (count < 1 || emitter.rate * emitter.longestLife() > kMostParticles)
    throw FatalError("maxParticles is out of range");
  return emitter;
}

}  // namespace quillmere

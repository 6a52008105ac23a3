// Damaged or unsupported particle, atlas and skeleton files. Each case spoils one thing in a sound file.
#include <gmock/gmock.h>

#include <fstream>
#include <sstream>

#include "engine/core/errors.h"
#include "engine/particles/emitter.h"
#include "engine/skeleton/skeleton.h"
#include "tests/support/folders.h"

namespace quillmere {
namespace {

using testing::HasSubstr;
using testing::ThrowsMessage;

// One case: the first occurrence of sound in the file is replaced by spoilt, and the error's
// message must contain complaint.
struct Damage {
  std::string sound, spoilt, complaint;
};

// A seed file of the fuzz targets. One that can't be opened gives an empty text, which fails
// expectRefusals, since that wants its text accepted but an empty one refused.
std::string seed(const char* name) {
  std::ostringstream text;
  text << std::ifstream(sourceFolder() / "tests/fuzz/seeds" / name).rdbuf();
  return text.str();
}

template <class Reader>
void expectRefusals(const std::string& text, Reader read, std::initializer_list<Damage> damages) {
  // The unspoilt text must be readable, or the refusals below would prove nothing. The ASSERT
  // leaves this function at once if it isn't.
  ASSERT_NO_THROW(read(text));
  EXPECT_THROW(read(""), FatalError);
  for (const Damage& damage : damages) {
    // Damage is done to a fresh copy, so cases don't add up. If the seed no longer holds the
    // passage, find returns npos and replace throws std::out_of_range, so an outdated case fails
    // instead of passing unnoticed.
    const std::string spoilt =
        std::string(text).replace(text.find(damage.sound), damage.sound.size(), damage.spoilt);
    EXPECT_THAT([&] { read(spoilt); }, ThrowsMessage<FatalError>(HasSubstr(damage.complaint)))
        << damage.spoilt;
  }
}

TEST(ResourceReaders, ParticleFileIsRefusedByKey) {
  // The passages include the tags around a number so that the whole value is replaced. A value can
  // be refused for its form, as "fast" is, or for its range: nan, a count of 900000 or -4, a life
  // of 0.
  expectRefusals(seed("particles/fountain.plist"), readEmitter,
                 {{"</dict>", "", "not XML"},
                  {"dot.png", "", "textureFileName is missing"},
                  {"<real>200<", "<real>fast<", "speed"},
                  {"<real>200<", "<real>nan<", "speed"},
                  {"<real>40<", "<real>900000<", "maxParticles"},
                  {"<real>40<", "<real>-4<", "maxParticles"},
                  {"Lifespan</key><real>1", "Lifespan</key><real>0", "particleLifespan"},
                  {"emitterType</key><real>0", "emitterType</key><real>1", "emitterType"},
                  {"Destination</key><real>1", "Destination</key><real>772", "blendFuncDestination"}});
}

TEST(ResourceReaders, AtlasIsRefusedByRegionAndField) {
  // Complaints name the region and the field where they can. An x of 9 is a sound number that only
  // fails against the page's size, while -2 and a missing second number are refused as the field
  // itself. Renaming "open eye" to "arm" makes a duplicate.
  expectRefusals(seed("atlas/two_pages.atlas"), readAtlas,
                 {{"rotate: false", "rotate: true", R"("arm": "rotate")"},
                  {"repeat: none", "pma: true", R"("pma" is not supported)"},
                  {"xy: 2, 4", "xy: 9, 4", "off the page"},
                  {"xy: 2, 4", "xy: -2, 4", R"("open eye": "xy")"},
                  {"xy: 2, 4", "xy: 2", R"("open eye": "xy")"},
                  {"  size: 8, 8\n", "", R"("size" is missing)"},
                  {"orig: 16, 10", "orig: 0, 0", "orig"},
                  {"open eye", "arm", "two regions"}});
}

TEST(ResourceReaders, SkeletonIsRefusedByPath) {
  // Attachments are looked up in this atlas while the skeleton is read, so it has to be read first
  // and outlive the calls.
  const Atlas atlas = readAtlas(seed("atlas/two_pages.atlas"));
  // Paths count from 0, so /bones/1 is the second bone. Names are case-sensitive: "Open" doesn't
  // find "open". Some cases break a link rather than a value: a bone that names itself as parent
  // is unknown at that point, and a key at 0.2 comes before its predecessor. A colour needs eight
  // digits and a curve four numbers.
  expectRefusals(seed("skeleton/waving.json"), [&](std::string_view text) { readSkeleton(text, atlas); },
                 {{"}}}}}", "", "not JSON"},
                  {R"("skeleton": {})", R"("ik": [])", "/ik is not supported"},
                  {R"("length")", R"("shearX")", "/bones/1/shearX is not supported"},
                  {R"("x": 16)", R"("type": "mesh")", "/arm/arm/type is not supported"},
                  {R"("scale":)", R"("shear":)", "/animations/wave/bones/arm/shear is not supported"},
                  {R"("default")", R"("winter")", "/skins"},
                  {R"("parent": "root")", R"("parent": "arm")", R"(unknown "arm")"},
                  {R"("name": "eye")", R"("name": "arm")", R"(repeats "arm")"},
                  {R"("name": "open")", R"("name": "Open")", R"(unknown "Open")"},
                  {"open eye", "shut eye", R"("shut eye", which the atlas lacks)"},
                  {"ff8000c0", "ff8000", "/slots/1/color"},
                  {R"("x": 10)", R"("x": "10")", "/bones/1/x"},
                  {R"({"time": 1})", R"({"time": 0.2})", "runs backwards"},
                  {"0.75, 1]", "0.75]", "curve"}});
}

}  // namespace
}  // namespace quillmere

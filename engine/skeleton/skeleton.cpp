/*
 * Parses the text into a JSON document, wraps it in Field values that carry their path, and turns
 * them into bones, slots and animations. The order matters: bones are looked up by slots, and both
 * by animations, so each list must be complete before the next is read. Names become indices along
 * the way, and an unknown or repeated one is refused. Any problem found ends the reading with a
 * FatalError, so no half-read skeleton is returned.
 */
#include "engine/skeleton/skeleton.h"

#include <nlohmann/json.hpp>

#include <charconv>
#include <numbers>

#include "engine/core/errors.h"

namespace quillmere {
namespace {

using Json = nlohmann::json;

constexpr double kLargestNumber = 1e6;

// A value of the file that knows its path, so that a complaint can say where it stands.
class Field {
 public:
  // Keeps a reference to the JSON value but owns the path, so the parsed document must outlive the
  // fields made from it.
  Field(const Json& json, std::string path) : json(json), path(std::move(path)) {}

  [[noreturn]] void refuse(const std::string& why) const {
    throw FatalError((path.empty() ? "the file" : path) + " " + why);
  }

  bool absent() const { return json.is_null(); }
  bool isText() const { return json.is_string(); }

  // A missing key gives a null value with its path still filled in, so a later complaint can name
  // what was expected. The null is static because the new field only refers to it. An explicit
  // null in the file is treated the same way, and contains() is simply false on anything but an
  // object.
  Field operator[](const std::string& key) const {
    static const Json kNothing;
    return {json.contains(key) ? json[key] : kNothing, path + "/" + key};
  }

  // An absent object or list counts as an empty one.
  std::vector<std::pair<std::string, Field>> members() const {
    if (!absent() && !json.is_object()) refuse("must be an object");
    std::vector<std::pair<std::string, Field>> all;
    // Going through operator[] gives each member its own path. On a null value items() is empty,
    // so the loop does not run.
    for (const auto& member : json.items()) all.emplace_back(member.key(), (*this)[member.key()]);
    return all;
  }

  std::vector<Field> elements() const {
    if (!absent() && !json.is_array()) refuse("must be a list");
    std::vector<Field> all;
    for (const Json& element : json) all.emplace_back(element, path + "/" + std::to_string(all.size()));
    return all;
  }

  // Refuses the first key outside the list, so a feature the reader does not know is reported
  // instead of silently dropped. An absent object passes.
  void allowOnly(std::initializer_list<std::string_view> keys) const {
    if (!absent() && !json.is_object()) refuse("must be an object");
    for (const auto& member : json.items())
      if (std::ranges::find(keys, member.key()) == keys.end())
        (*this)[member.key()].refuse("is not supported");
  }

  const std::string& text() const {
    if (!isText()) refuse("must be a text");
    return json.get_ref<const std::string&>();
  }

  float number() const {
    // The type is tested first, since get() throws its own exception on a value of another type.
    // The limit is checked as a double, before the value is narrowed to a float.
    if (!json.is_number() || std::abs(json.get<double>()) > kLargestNumber) refuse("must be a usable number");
    return json.get<float>();
  }
  float numberOr(float usual) const { return absent() ? usual : number(); }

 private:
  const Json& json;
  std::string path;
};

// The index of the bone, slot or attachment that `where` names.
template <class Named>
std::size_t indexOf(const std::vector<Named>& all, const std::string& name, const Field& where) {
  // A linear search that gives the first match, which is the only one where newName has kept the
  // names unique.
  const auto found = std::ranges::find(all, name, &Named::name);
  if (found == all.end()) where.refuse("names the unknown \"" + name + '"');
  return static_cast<std::size_t>(found - all.begin());
}

// Checks the name against the entries read so far. A repeated name would be out of reach, because
// indexOf stops at the first.
template <class Named>
const std::string& newName(const std::vector<Named>& all, const Field& name) {
  if (std::ranges::find(all, name.text(), &Named::name) != all.end())
    name.refuse("repeats \"" + name.text() + '"');
  return name.text();
}

Skeleton::Shown readShown(const Field& name, const Skeleton::Slot& slot) {
  // No name means that nothing is shown, which is how a key hides a slot.
  if (name.absent()) return {};
  return indexOf(slot.attachments, name.text(), name);
}

SlotColor readColor(const Field& field) {
  const std::string& digits = field.text();
  const char* const end = digits.data() + digits.size();
  std::uint32_t rgba = 0;
  // from_chars stops at the first character that is not a hexadecimal digit, so the end is reached
  // only if all eight are digits. Eight digits fill 32 bits exactly and cannot overflow.
  if (digits.size() != 8 || std::from_chars(digits.data(), end, rgba, 16).ptr != end)
    field.refuse("must be a colour, rrggbbaa");
  // Each channel is one byte, red highest. "ff8000ff" gives 1, 128 / 255 or about 0.502, 0 and 1.
  const auto channel = [&](int shift) { return static_cast<float>((rgba >> shift) & 255) / 255; };
  return {channel(24), channel(16), channel(8), channel(0)};
}

// Missing scales become 1, not 0, so that a field without any placement gives the identity.
Skeleton::Placement readPlacement(const Field& field) {
  return {.position = {field["x"].numberOr(0), field["y"].numberOr(0)},
          .rotation = field["rotation"].numberOr(0),
          .scale = {field["scaleX"].numberOr(1), field["scaleY"].numberOr(1)}};
}

Skeleton::Bone readBone(const Field& field, const Skeleton& skeleton) {
  field.allowOnly({"name", "parent", "x", "y", "rotation", "scaleX", "scaleY", "length"});
  Skeleton::Bone bone{newName(skeleton.bones, field["name"]), {}, readPlacement(field)};
  // The list holds only the bones read before this one, so a bone that names itself or a later one
  // is refused. This keeps parents ahead of their children, which poseBones relies on. "length" is
  // accepted but not used.
  if (const Field parent = field["parent"]; !parent.absent())
    bone.parent = indexOf(skeleton.bones, parent.text(), parent);
  return bone;
}

Skeleton::Attachment readAttachment(const std::string& name, const Field& field, const Atlas& atlas) {
  field.allowOnly({"path", "x", "y", "rotation", "scaleX", "scaleY", "width", "height"});
  const std::string path = field["path"].absent() ? name : field["path"].text();
  const auto region = atlas.regions.find(path);
  if (region == atlas.regions.end()) field.refuse("needs \"" + path + "\", which the atlas lacks");
  const float width = field["width"].number(), height = field["height"].number();
  // The kept part is taken in shares of the full picture, whose centre lies at the origin. With a
  // width of 200, a kept x of 0.25 and a kept width of 0.5, the area starts at -50 and is 100
  // wide.
  const Rect& kept = region->second.kept;
  return {
      .name = name,
      .region = region->second,
      .area = {(kept.x - 0.5f) * width, (kept.y - 0.5f) * height, kept.width * width, kept.height * height},
      .toBone = readPlacement(field).transform()};
}

// The attachments of the only skin, by slot.
Field readSkin(const Field& skins) {
  // The list is temporary, but the field returned refers to the document itself and stays valid
  // after it.
  const std::vector<Field> all = skins.elements();
  if (all.size() != 1 || all[0]["name"].text() != "default")
    skins.refuse("must hold just the skin \"default\"");
  all[0].allowOnly({"name", "attachments"});
  return all[0]["attachments"];
}

Skeleton::Slot readSlot(const Field& field, const Field& skin, const Atlas& atlas, const Skeleton& skeleton) {
  field.allowOnly({"name", "bone", "attachment", "color"});
  Skeleton::Slot slot{.name = newName(skeleton.slots, field["name"]),
                      .bone = indexOf(skeleton.bones, field["bone"].text(), field["bone"])};
  if (!field["color"].absent()) slot.color = readColor(field["color"]);
  for (const auto& [name, attachment] : skin[slot.name].members())
    slot.attachments.push_back(readAttachment(name, attachment, atlas));
  // Must come after the attachments are read, because the name is looked up among them.
  slot.shown = readShown(field["attachment"], slot);
  return slot;
}

// No curve means a straight one. A text other than "stepped" falls through to elements(), which
// refuses it as not being a list.
Curve readCurve(const Field& field) {
  if (field.absent()) return {};
  if (field.isText() && field.text() == "stepped") return {Curve::Kind::Stepped};
  const std::vector<Field> handles = field.elements();
  if (handles.size() != 4) field.refuse("must be \"stepped\" or four numbers");
  return {Curve::Kind::Bezier,
          {handles[0].number(), handles[1].number()},
          {handles[2].number(), handles[3].number()}};
}

// Also stretches `duration` to the last key.
template <class ReadValue>
auto readTimeline(const Field& field, std::initializer_list<std::string_view> allowed, float& duration,
                  ReadValue readValue) {
  // The type of the keys' values follows from what readValue returns.
  Timeline<decltype(readValue(field))> keys;
  for (const Field& key : field.elements()) {
    key.allowOnly(allowed);
    const float time = key["time"].numberOr(0);
    // The first key may not be before 0. Equal times are allowed and make a jump: with keys at 0,
    // 1 and 1, keyAt picks the last one at time 1. The key after the one it picks is thus strictly
    // later, and valueAt does not divide by zero.
    if (time < (keys.empty() ? 0 : keys.back().time)) key["time"].refuse("runs backwards");
    keys.push_back({time, readValue(key), readCurve(key["curve"])});
    // One duration is passed through all the timelines of an animation, so it ends as the latest
    // key among them.
    duration = std::max(duration, time);
  }
  return keys;
}

Skeleton::BoneKeys readBoneKeys(const Field& field, float& duration) {
  field.allowOnly({"rotate", "translate", "scale"});
  // `usual` is the value that changes nothing, 0 for a move and 1 for a scale, so a key may leave
  // out an axis.
  const auto pairs = [&](const char* name, float usual) {
    return readTimeline(field[name], {"time", "x", "y", "curve"}, duration, [&](const Field& key) {
      return std::array{key["x"].numberOr(usual), key["y"].numberOr(usual)};
    });
  };
  return {.rotate = readTimeline(field["rotate"], {"time", "angle", "curve"}, duration,
                                 [](const Field& key) { return std::array{key["angle"].numberOr(0)}; }),
          .translate = pairs("translate", 0),
          .scale = pairs("scale", 1)};
}

// Attachment names are looked up in this slot alone, since an index means nothing in another slot.
// Attachment keys may have no curve, as an index cannot be blended.
Skeleton::SlotKeys readSlotKeys(const Field& field, const Skeleton::Slot& slot, float& duration) {
  field.allowOnly({"attachment", "color"});
  return {.attachment = readTimeline(field["attachment"], {"time", "name"}, duration,
                                     [&](const Field& key) { return readShown(key["name"], slot); }),
          .color = readTimeline(field["color"], {"time", "color", "curve"}, duration,
                                [](const Field& key) { return readColor(key["color"]); })};
}

Skeleton::Animation readAnimation(const Field& field, const Skeleton& skeleton) {
  field.allowOnly({"bones", "slots"});
  Skeleton::Animation animation;
  for (const auto& [name, keys] : field["bones"].members())
    animation.bones[indexOf(skeleton.bones, name, keys)] = readBoneKeys(keys, animation.duration);
  for (const auto& [name, keys] : field["slots"].members()) {
    // The slot has to be found first, because its attachments are needed to read its keys.
    const std::size_t slot = indexOf(skeleton.slots, name, keys);
    animation.slots[slot] = readSlotKeys(keys, skeleton.slots[slot], animation.duration);
  }
  return animation;
}

Json parse(std::string_view text) {
  try {
    return Json::parse(text);
  } catch (const Json::exception& error) {
    // Turns the JSON library's exception into the error type used for all other faults in the
    // file.
    throw FatalError(std::string("not JSON: ") + error.what());
  }
}

}  // namespace

Transform Skeleton::Placement::transform() const {
  const float angle = rotation * std::numbers::pi_v<float> / 180;
  const float cos = std::cos(angle), sin = std::sin(angle);
  // The first two numbers are where the x axis goes, the next two the y axis, then the move. A
  // rotation of 90 with scales 2 and 3 gives about (0, 2) and (-3, 0).
  return {cos * scale.x, sin * scale.x, -sin * scale.y, cos * scale.y, position.x, position.y};
}

Skeleton readSkeleton(std::string_view json, const Atlas& atlas) {
  // Must stay alive until the end of the function, as all fields below refer into it.
  const Json document = parse(json);
  const Field file(document, "");
  file.allowOnly({"skeleton", "bones", "slots", "skins", "animations"});

  Skeleton skeleton;
  // Each bone is added before the next is read, so that it can be named as a parent.
  for (const Field& bone : file["bones"].elements()) skeleton.bones.push_back(readBone(bone, skeleton));
  const Field skin = readSkin(file["skins"]);
  for (const Field& slot : file["slots"].elements())
    skeleton.slots.push_back(readSlot(slot, skin, atlas, skeleton));
  // Only a check: readSlot looks up the skin by slot name and would not notice entries for slots
  // that do not exist.
  for (const auto& [slot, attachments] : skin.members()) indexOf(skeleton.slots, slot, attachments);
  for (const auto& [name, animation] : file["animations"].members())
    skeleton.animations[name] = readAnimation(animation, skeleton);
  return skeleton;
}

}  // namespace quillmere

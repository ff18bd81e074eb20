// Reading a rig file (Rig::Load): every member is read through the typed field readers, and the
// first one that cannot be used is named by its place in the file: its line and column and its
// path.

#include <algorithm>

#include "platform/json/JsonFields.h"
#include "platform/json/TextFile.h"
#include "platform/sdl/Rig.h"

namespace woffin {

namespace {

// Rigs are a few dozen kilobytes, six levels deep (animations.idle.bones.head.rotate[0]).
constexpr JsonLimits kRigFileLimits{.maxBytes = 1 << 20, .maxDepth = 16, .maxStringBytes = 4 * 1024};

// No position, size, angle or time of a rig comes near this; a larger number is a fault.
constexpr double kLargestNumber = 1e6;

std::string Member(const std::string& where, std::string_view name) {
  return where.empty() ? std::string(name) : where + "." + std::string(name);
}

std::string Element(const std::string& where, std::size_t index) {
  return where + "[" + std::to_string(index) + "]";
}

// Reads the members of one rig file. Each read names its member by where it sits in the file
// (`where` is the path of the object that holds it, "" for the top) and by the line and column
// of its value (of the object that lacks it, for a missing one); the first member that cannot
// be used is kept as the fault and the read says false (or null).
class RigFields {
 public:
  explicit RigFields(const JsonPositions& positions) : positions_(positions) {}

  const std::string& fault() const { return fault_; }

  // `at` is the value at fault.
  bool Refuse(const OrderedJson& at, const std::string& field, std::string_view why) {
    fault_ = positions_.At(&at) + field + ": " + std::string(why);
    return false;
  }

  bool Number(const OrderedJson& object, const std::string& where, std::string_view name, float& out) {
    double value = 0;
    const OrderedJson* member = FindMember(object, name);
    const FieldStatus status = ReadNumber(member, -kLargestNumber, kLargestNumber, value);
    if (status != FieldStatus::Ok) return Refuse(Place(object, member), Member(where, name), DescribeFieldStatus(status));
    out = static_cast<float>(value);
    return true;
  }

  bool Text(const OrderedJson& object, const std::string& where, std::string_view name, std::string& out) {
    const OrderedJson* member = FindMember(object, name);
    const FieldStatus status = ReadString(member, out);
    return status == FieldStatus::Ok || Refuse(Place(object, member), Member(where, name), DescribeFieldStatus(status));
  }

  // A member that must be there, as a name or as null (nothing).
  bool TextOrNull(const OrderedJson& object, const std::string& where, std::string_view name,
                  std::optional<std::string>& out) {
    const OrderedJson* value = FindMember(object, name);
    if (value != nullptr && value->is_null()) {
      out.reset();
      return true;
    }
    std::string text;
    if (!Text(object, where, name, text)) return false;
    out = std::move(text);
    return true;
  }

  // A member that must be a list, or one that must be an object; null when it is not.
  const OrderedJson* List(const OrderedJson& object, const std::string& where, std::string_view name) {
    return Container(object, name, Member(where, name), /*array=*/true, /*optional=*/false);
  }
  const OrderedJson* Table(const OrderedJson& object, const std::string& where, std::string_view name) {
    return Container(object, name, Member(where, name), /*array=*/false, /*optional=*/false);
  }
  // An object that may be left out (an empty one then).
  const OrderedJson* OptionalTable(const OrderedJson& object, const std::string& where, std::string_view name) {
    return Container(object, name, Member(where, name), /*array=*/false, /*optional=*/true);
  }
  // An entry of a list or a table, which must itself be an object.
  bool Entry(const OrderedJson& value, const std::string& field) {
    return value.is_object() || Refuse(value, field, DescribeFieldStatus(FieldStatus::WrongType));
  }

 private:
  // The member's value, or the object that lacks it.
  static const OrderedJson& Place(const OrderedJson& object, const OrderedJson* member) {
    return member != nullptr ? *member : object;
  }

  const OrderedJson* Container(const OrderedJson& object, std::string_view name, const std::string& field, bool array,
                               bool optional) {
    static const OrderedJson kEmpty = OrderedJson::object();
    const OrderedJson* value = FindMember(object, name);
    if (value == nullptr) {
      if (optional) return &kEmpty;
      Refuse(object, field, DescribeFieldStatus(FieldStatus::Missing));
      return nullptr;
    }
    if (array ? value->is_array() : value->is_object()) return value;
    Refuse(*value, field, DescribeFieldStatus(FieldStatus::WrongType));
    return nullptr;
  }

  const JsonPositions& positions_;
  std::string fault_;
};

// "smooth" unless the key names another ease; a key may leave it out.
bool ReadEase(RigFields& fields, const OrderedJson& key, const std::string& where, RigEase& out) {
  out = RigEase::Smooth;
  if (FindMember(key, "ease") == nullptr) return true;
  std::string name;
  if (!fields.Text(key, where, "ease", name)) return false;
  if (name == "in") out = RigEase::In;
  else if (name == "out") out = RigEase::Out;
  else if (name == "linear") out = RigEase::Linear;
  return true;
}

// A track of keys (an angle each, or x and y), in ascending time.
bool ReadKeys(RigFields& fields, const OrderedJson& timelines, const std::string& where, std::string_view track,
              bool angle, std::vector<RigKey>& out) {
  if (FindMember(timelines, track) == nullptr) return true;
  const OrderedJson* keys = fields.List(timelines, where, track);
  if (keys == nullptr) return false;
  for (std::size_t i = 0; i < keys->size(); ++i) {
    const OrderedJson& k = (*keys)[i];
    const std::string at = Element(Member(where, track), i);
    RigKey key;
    if (!fields.Entry(k, at) || !fields.Number(k, at, "time", key.time)) return false;
    const bool values = angle ? fields.Number(k, at, "angle", key.x)
                              : fields.Number(k, at, "x", key.x) && fields.Number(k, at, "y", key.y);
    if (!values || !ReadEase(fields, k, at, key.ease)) return false;
    out.push_back(key);
  }
  std::stable_sort(out.begin(), out.end(), [](const RigKey& a, const RigKey& b) { return a.time < b.time; });
  return true;
}

}  // namespace

std::optional<Rig> Rig::Load(const std::string& path, const std::string& idPrefix, std::string& error) {
  JsonFileResult read = ReadJsonFile(path, kRigFileLimits);
  if (!read.ok()) {
    error = std::move(read.error);
    return std::nullopt;
  }
  const OrderedJson& doc = read.value;
  RigFields fields(read.positions);
  auto fault = [&] {
    error = path + ": " + fields.fault();
    return std::nullopt;
  };
  // A fault found beyond the fields' own reads, placed at the value it is about.
  auto fail = [&](const OrderedJson& at, const std::string& why) {
    error = path + ": " + read.positions.At(&at) + why;
    return std::nullopt;
  };
  if (!doc.is_object()) return fail(doc, "the text is not a JSON object");

  Rig rig;
  std::map<std::string, int> boneIndex;
  const OrderedJson* bones = fields.List(doc, "", "bones");
  if (bones == nullptr) return fault();
  for (std::size_t i = 0; i < bones->size(); ++i) {
    const OrderedJson& b = (*bones)[i];
    const std::string at = Element("bones", i);
    RigBone bone;
    std::optional<std::string> parent;
    if (!fields.Entry(b, at) || !fields.Text(b, at, "name", bone.name) || !fields.TextOrNull(b, at, "parent", parent))
      return fault();
    if (parent) {
      auto it = boneIndex.find(*parent);
      if (it == boneIndex.end()) return fail(*FindMember(b, "parent"), "bone \"" + bone.name + "\" comes before its parent");
      bone.parent = it->second;
    }
    if (!fields.Number(b, at, "x", bone.x) || !fields.Number(b, at, "y", bone.y)) return fault();
    boneIndex[bone.name] = static_cast<int>(rig.bones_.size());
    rig.bones_.push_back(bone);
  }

  std::map<std::string, int> slotIndex;
  const OrderedJson* slots = fields.List(doc, "", "slots");
  if (slots == nullptr) return fault();
  for (std::size_t i = 0; i < slots->size(); ++i) {
    const OrderedJson& s = (*slots)[i];
    const std::string at = Element("slots", i);
    RigSlot slot;
    std::string boneName;
    if (!fields.Entry(s, at) || !fields.Text(s, at, "name", slot.name) || !fields.Text(s, at, "bone", boneName))
      return fault();
    auto bone = boneIndex.find(boneName);
    if (bone == boneIndex.end()) return fail(*FindMember(s, "bone"), "slot \"" + slot.name + "\" hangs on an unknown bone");
    slot.bone = bone->second;
    if (!fields.TextOrNull(s, at, "picture", slot.setupPicture)) return fault();
    const OrderedJson* pictures = fields.Table(s, at, "pictures");
    if (pictures == nullptr) return fault();
    for (const auto& [name, p] : pictures->items()) {
      const std::string pictureAt = Member(Member(at, "pictures"), name);
      std::string file;
      RigPicture picture;
      if (!fields.Entry(p, pictureAt) || !fields.Text(p, pictureAt, "file", file) ||
          !fields.Number(p, pictureAt, "x", picture.x) || !fields.Number(p, pictureAt, "y", picture.y) ||
          !fields.Number(p, pictureAt, "width", picture.width) || !fields.Number(p, pictureAt, "height", picture.height))
        return fault();
      if (file.size() > 4 && file.ends_with(".svg")) file.resize(file.size() - 4);
      picture.id = idPrefix + "/" + file;
      slot.pictures[name] = std::move(picture);
    }
    slotIndex[slot.name] = static_cast<int>(rig.slots_.size());
    rig.slots_.push_back(std::move(slot));
  }

  const OrderedJson* animations = fields.Table(doc, "", "animations");
  if (animations == nullptr) return fault();
  for (const auto& [name, a] : animations->items()) {
    const std::string at = Member("animations", name);
    RigAnimation anim;
    if (!fields.Entry(a, at) || !fields.Number(a, at, "duration", anim.duration)) return fault();
    anim.duration = std::max(anim.duration, 1e-3f);
    const OrderedJson* boneTimelines = fields.OptionalTable(a, at, "bones");
    const OrderedJson* slotTimelines = fields.OptionalTable(a, at, "slots");
    if (boneTimelines == nullptr || slotTimelines == nullptr) return fault();
    for (const auto& [boneName, timelines] : boneTimelines->items()) {
      auto bone = boneIndex.find(boneName);
      if (bone == boneIndex.end())
        return fail(timelines, "animation \"" + name + "\" moves an unknown bone \"" + boneName + "\"");
      const std::string timelinesAt = Member(Member(at, "bones"), boneName);
      RigBoneTimeline& t = anim.bones[bone->second];
      if (!fields.Entry(timelines, timelinesAt) || !ReadKeys(fields, timelines, timelinesAt, "rotate", true, t.rotate) ||
          !ReadKeys(fields, timelines, timelinesAt, "translate", false, t.translate) ||
          !ReadKeys(fields, timelines, timelinesAt, "scale", false, t.scale))
        return fault();
    }
    for (const auto& [slotName, keys] : slotTimelines->items()) {
      auto slot = slotIndex.find(slotName);
      if (slot == slotIndex.end())
        return fail(keys, "animation \"" + name + "\" switches an unknown slot \"" + slotName + "\"");
      const std::string keysAt = Member(Member(at, "slots"), slotName);
      if (!keys.is_array()) return fail(keys, keysAt + ": " + std::string(DescribeFieldStatus(FieldStatus::WrongType)));
      auto& out = anim.slots[slot->second];
      for (std::size_t i = 0; i < keys.size(); ++i) {
        const OrderedJson& k = keys[i];
        const std::string keyAt = Element(keysAt, i);
        RigSlotKey key;
        if (!fields.Entry(k, keyAt) || !fields.Number(k, keyAt, "time", key.time) ||
            !fields.TextOrNull(k, keyAt, "picture", key.picture))
          return fault();
        if (key.picture && !rig.slots_[slot->second].pictures.count(*key.picture))
          return fail(*FindMember(k, "picture"), "animation \"" + name + "\" shows an unknown picture \"" + *key.picture + "\"");
        out.push_back(key);
      }
    }
    rig.animations_[name] = std::move(anim);
  }
  return rig;
}

}  // namespace woffin

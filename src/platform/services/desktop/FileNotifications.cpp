/*
 * Holds the channels and notifications in memory and mirrors them to one JSON file. The
 * constructor loads what the file has; afterwards registering, sending and cancelling change the
 * lists first and then call Write, which serialises everything again. New identifiers continue
 * from the highest one loaded, and the status query combines written_ with the clock.
 */
#include "platform/services/desktop/FileNotifications.h"

#include <algorithm>

#include "platform/clock/Iso8601.h"
#include "platform/log/Log.h"
#include "platform/services/desktop/PrivateJsonFile.h"

namespace woffin {

namespace {

// Both conversions below treat a position here as the enumerator's value, so the order must follow
// NotificationImportance, and the loop bound of 4 must change with the table.
constexpr const char* kImportanceNames[] = {"none", "low", "default", "high"};

const char* ImportanceName(NotificationImportance importance) {
  return kImportanceNames[static_cast<int>(importance)];
}

NotificationImportance ImportanceNamed(const std::string& name) {
  for (int i = 0; i < 4; ++i)
    if (name == kImportanceNames[i]) return static_cast<NotificationImportance>(i);
  return NotificationImportance::Default;
}

// Gives an empty string for a member that is missing or not text, where a plain get would throw,
// so one malformed field cannot stop the loading.
std::string Member(const nlohmann::ordered_json& object, const char* member) {
  const auto it = object.find(member);
  return it != object.end() && it->is_string() ? it->get<std::string>() : std::string();
}

}  // namespace

FileNotifications::FileNotifications(std::filesystem::path dataDir) : path_(std::move(dataDir) / "notifications.json") {
  const std::optional<nlohmann::ordered_json> earlier = ReadPrivateJson(path_);
  if (!earlier) return;
  // What an earlier run scheduled, entry by entry; an entry that does not read is left out.
  if (const auto channels = earlier->find("channels"); channels != earlier->end() && channels->is_array()) {
    for (const auto& c : *channels) {
      if (!c.is_object()) continue;
      channels_.push_back({Member(c, "id"), Member(c, "name"), ImportanceNamed(Member(c, "importance")), Member(c, "description")});
    }
  }
  if (const auto list = earlier->find("notifications"); list != earlier->end() && list->is_array()) {
    for (const auto& n : *list) {
      // The identifier and the fire time are what an entry cannot do without. The contains test
      // has to come first, because indexing a const object needs the key to exist.
      if (!n.is_object() || !n.contains("id") || !n["id"].is_number_integer()) continue;
      const std::optional<DateTime> fire = ParseIso8601(Member(n, "fireTime"));
      if (!fire) continue;
      Entry entry;
      entry.id = n["id"].get<int>();
      entry.channelId = Member(n, "channel");
      entry.notification = {Member(n, "title"), Member(n, "text"), Member(n, "smallIcon"), Member(n, "largeIcon"), *fire, {}};
      // The null that Write stores for a single firing is not an integer, so the interval stays
      // unset; 86400 comes back as one day.
      if (const auto repeat = n.find("repeatEverySeconds"); repeat != n.end() && repeat->is_number_integer())
        entry.notification.repeatInterval = TimeSpan::FromSeconds(static_cast<double>(repeat->get<std::int64_t>()));
      // Takes the maximum because the file's order is not relied on: after loading 7 and then 3,
      // the next notification gets 8.
      lastId_ = std::max(lastId_, entry.id);
      written_.push_back(entry.id);
      notifications_.push_back(std::move(entry));
    }
  }
}

// Replaces a channel of the same id in place and appends otherwise, so registering the same
// channels at every start does not lengthen the list read from the file.
void FileNotifications::RegisterNotificationChannel(const NotificationChannel& channel) {
  const auto same = std::find_if(channels_.begin(), channels_.end(), [&](const auto& c) { return c.id == channel.id; });
  if (same != channels_.end()) *same = channel;
  else channels_.push_back(channel);
  Write();
}

// The identifier is used up and returned even when the write fails; the caller learns of the
// failure from CheckScheduledNotificationStatus, which then answers Unavailable.
int FileNotifications::SendNotification(const LocalNotification& notification, const std::string& channelId) {
  const int id = ++lastId_;
  notifications_.push_back({id, channelId, notification});
  if (Write()) written_.push_back(id);
  return id;
}

NotificationStatus FileNotifications::CheckScheduledNotificationStatus(int id) const {
  const auto entry = std::find_if(notifications_.begin(), notifications_.end(), [&](const Entry& e) { return e.id == id; });
  if (entry == notifications_.end() || std::find(written_.begin(), written_.end(), id) == written_.end())
    return NotificationStatus::Unavailable;
  const LocalNotification& n = entry->notification;
  // Delivery is worked out from the clock alone: a single firing at 20:00:00 is Scheduled until
  // then and Delivered from that moment on. A repeating one always has a next firing, so it stays
  // Scheduled.
  if (!n.repeatInterval && n.fireTime.ticks() <= DateTime::Now().ticks()) return NotificationStatus::Delivered;
  return NotificationStatus::Scheduled;
}

// Channels and lastId_ are kept, so a later notification in this run does not take over a
// cancelled one's identifier.
void FileNotifications::CancelAllNotifications() {
  notifications_.clear();
  written_.clear();
  Write();
}

bool FileNotifications::Write() {
  nlohmann::ordered_json document;
  document["channels"] = nlohmann::ordered_json::array();
  for (const NotificationChannel& c : channels_) {
    document["channels"].push_back(
        {{"id", c.id}, {"name", c.name}, {"importance", ImportanceName(c.importance)}, {"description", c.description}});
  }
  document["notifications"] = nlohmann::ordered_json::array();
  for (const Entry& e : notifications_) {
    const LocalNotification& n = e.notification;
    nlohmann::ordered_json entry{{"id", e.id},
                                 {"channel", e.channelId},
                                 {"title", n.title},
                                 {"text", n.text},
                                 {"smallIcon", n.smallIcon},
                                 {"largeIcon", n.largeIcon},
                                 {"fireTime", ToIso8601(n.fireTime, IsoFraction::None)}};
    // Written even without an interval, as null, and otherwise in whole seconds, because the
    // constructor accepts only an integer here.
    entry["repeatEverySeconds"] =
        n.repeatInterval ? nlohmann::ordered_json(n.repeatInterval->WholeSeconds()) : nlohmann::ordered_json(nullptr);
    document["notifications"].push_back(std::move(entry));
  }
  std::string error;
  if (WritePrivateJson(path_, document, error)) return true;
  Log::Warning("notifications: the schedule could not be written: " + error);
  return false;
}

}  // namespace woffin

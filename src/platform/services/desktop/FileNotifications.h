#pragma once
// The desktop's local notifications: nothing pops up, but the schedule a device would hold is
// kept in `DATA_DIR/notifications.json`, rewritten whole on every change (owner-only, atomically:
// PrivateJsonFile.h), so that a person can read what would fire and when:
//
//   { "channels": [ { "id": "channel_id", "name": "...", "importance": "default", "description": "..." } ],
//     "notifications": [ { "id": 1, "channel": "channel_id", "title": "...", "text": "...",
//                          "smallIcon": "icon", "largeIcon": "logo",
//                          "fireTime": "2027-01-03T20:00:00", "repeatEverySeconds": null } ] }
//
// Fire times are local times in ISO 8601. The notifications of an earlier run are read back at
// start, as a device keeps them; one whose single firing has passed counts as delivered. A
// notification whose schedule could not be written reports itself unavailable.

#include <filesystem>
#include <string>
#include <vector>

#include "platform/services/LocalNotificationService.h"

namespace woffin {

class FileNotifications final : public LocalNotificationService {
 public:
  explicit FileNotifications(std::filesystem::path dataDir);

  void RegisterNotificationChannel(const NotificationChannel& channel) override;
  int SendNotification(const LocalNotification& notification, const std::string& channelId) override;
  NotificationStatus CheckScheduledNotificationStatus(int id) const override;
  void CancelAllNotifications() override;

  const std::filesystem::path& path() const { return path_; }

 private:
  struct Entry {
    int id = 0;
    std::string channelId;
    LocalNotification notification;
  };
  bool Write();

  std::filesystem::path path_;
  std::vector<NotificationChannel> channels_;
  std::vector<Entry> notifications_;
  int lastId_ = 0;
  // The identifiers whose schedule reached the file.
  std::vector<int> written_;
};

}  // namespace woffin

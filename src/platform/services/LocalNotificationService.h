#pragma once
// The device's local notifications: channels, notifications scheduled on a channel for a local
// fire time (once, or repeating at an interval), the status of one, and cancelling every pending
// one. Nothing needs a server.

#include <optional>
#include <string>

#include "platform/clock/DateTime.h"

namespace woffin {

// The importance of a channel: none, low, default, high.
enum class NotificationImportance { None, Low, Default, High };

struct NotificationChannel {
  std::string id;
  std::string name;
  NotificationImportance importance = NotificationImportance::Default;
  std::string description;
};

struct LocalNotification {
  std::string title;
  std::string text;
  std::string smallIcon;
  std::string largeIcon;
  // Local time of the first firing.
  DateTime fireTime;
  // Fires again this often after the first, when set.
  std::optional<TimeSpan> repeatInterval;
};

enum class NotificationStatus { Unavailable, Unknown, Scheduled, Delivered };

class LocalNotificationService {
 public:
  virtual ~LocalNotificationService() = default;
  virtual void RegisterNotificationChannel(const NotificationChannel& channel) = 0;
  // Schedules `notification` on `channelId`; returns its identifier.
  virtual int SendNotification(const LocalNotification& notification, const std::string& channelId) = 0;
  virtual NotificationStatus CheckScheduledNotificationStatus(int id) const = 0;
  virtual void CancelAllNotifications() = 0;
};

}  // namespace woffin

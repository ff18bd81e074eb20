#pragma once
// Local notifications for tests: channels and pending notifications kept in memory, every
// identifier's status answered with `statusOfNew` (scheduled unless the test says otherwise).

#include <map>
#include <string>
#include <vector>

#include "platform/services/LocalNotificationService.h"

namespace woffin {

class HeadlessNotifications final : public LocalNotificationService {
 public:
  struct Pending {
    int id = 0;
    std::string channelId;
    LocalNotification notification;
  };

  std::vector<NotificationChannel> channels;
  std::vector<Pending> pending;
  NotificationStatus statusOfNew = NotificationStatus::Scheduled;
  int cancelAllCalls = 0;

  void RegisterNotificationChannel(const NotificationChannel& channel) override { channels.push_back(channel); }
  int SendNotification(const LocalNotification& notification, const std::string& channelId) override {
    pending.push_back({++lastId_, channelId, notification});
    return lastId_;
  }
  NotificationStatus CheckScheduledNotificationStatus(int) const override { return statusOfNew; }
  void CancelAllNotifications() override {
    ++cancelAllCalls;
    pending.clear();
  }

 private:
  int lastId_ = 0;
};

}  // namespace woffin

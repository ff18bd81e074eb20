/*
 * Works out one local reminder and hands it to the notification service. ScheduleFor and TextFor
 * depend only on their arguments, while Start reads the clock, the stored text number and the
 * random source and does the sending.
 */
#include "services/PushNotification.h"

#include <string>

#include "platform/random/Random.h"
#include "platform/services/Services.h"
#include "platform/stores/Stores.h"
#include "player_data/PersistedKeys.h"

namespace woffin {

std::string_view PushNotification::TextFor(int stored) {
  if (stored == 1) return kText1;
  if (stored == 2) return kText2;
  return kText3;
}

LocalNotification PushNotification::ScheduleFor(const DateTime& now) {
  LocalNotification notification;
  const DateTime evening = now.Date().AddHours(kEveningHour);
  // A start at 09:00 gives a first firing at 05:00 the next day, then every 20 hours; a start at
  // 21:00 gives 20:00 the next day.
  if (now.ticks() > evening.ticks()) {
    notification.fireTime = evening.AddHours(24);
  } else {
    notification.fireTime = now.AddHours(kRepeatHours);
    notification.repeatInterval = TimeSpan::FromHours(kRepeatHours);
  }
  return notification;
}

void PushNotification::Start() {
  LocalNotificationService& service = Services::notifications();
  service.RegisterNotificationChannel({std::string(kChannelId), std::string(kChannelName),
                                       NotificationImportance::Default, std::string(kChannelDescription)});

  PreferencesStore& preferences = Stores::Preferences();
  LocalNotification notification = ScheduleFor(DateTime::Now());
  notification.title = kTitle;
  notification.text = TextFor(preferences.GetInt(keys::text, 0));
  // The draw gives 0 to 3: 0 and 1 store 1, 2 stores 2, 3 stores 3. It follows the read above, so
  // this reminder keeps the earlier choice.
  const int r = Random::Shared().Range(0, 4);
  preferences.SetInt(keys::text, r <= 1 ? 1 : r == 2 ? 2 : 3);
  notification.largeIcon = kLargeIcon;
  notification.smallIcon = kSmallIcon;

  const std::string channel(kChannelId);
  const int id = service.SendNotification(notification, channel);
  if (service.CheckScheduledNotificationStatus(id) != NotificationStatus::Scheduled) return;
  // The cancel also removes the reminder just sent, so the same one has to be sent again.
  service.CancelAllNotifications();
  service.SendNotification(notification, channel);
}

}  // namespace woffin

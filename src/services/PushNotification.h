#pragma once
// The daily reminder: when its object starts, the notification channel is registered and one
// reminder is scheduled to bring the player back about a day later. Before 20:00 (and at 20:00
// exactly) it fires 20 hours from now and repeats every 20 hours; after 20:00 it fires tomorrow
// at 20:00, once. When the service confirms the new reminder as scheduled, every pending one is
// cancelled and the reminder sent again, so that it is the only one.
//
// The text is one of three, chosen by the preferences key "text" stored by the previous start:
// 1 and 2 pick the first two, anything else (a first start: 0) the third; the next start's is
// drawn now, 1 with a chance of one half, 2 and 3 of one quarter each.

#include <string_view>

#include "platform/scene/Component.h"
#include "platform/services/LocalNotificationService.h"

namespace woffin {

class PushNotification : public Component {
 public:
  static constexpr std::string_view kChannelId = "channel_id";
  static constexpr std::string_view kChannelName = "Notifications Channel";
  static constexpr std::string_view kChannelDescription = "Reminder notifications";
  static constexpr std::string_view kTitle = "Woffin";
  static constexpr std::string_view kSmallIcon = "icon";
  static constexpr std::string_view kLargeIcon = "logo";
  static constexpr std::string_view kText1 = "🐕💌💌Help me, I want to go Home ! Rush me to home now !!! Bak bak💨💨";
  static constexpr std::string_view kText2 = "🐶🐕🕘It's time to play with me, come and get me Home.🏠🏠🏠";
  static constexpr std::string_view kText3 = "🐕💌Are you stress? Come and relax with me! wof wof🐕😍😊";
  // The hour of the evening reminder, and the interval of the repeating one.
  static constexpr int kEveningHour = 20;
  static constexpr double kRepeatHours = 20;

  // The text of the stored value `stored`.
  static std::string_view TextFor(int stored);
  // The reminder for a start at local time `now`: fire time and repeat, no texts.
  static LocalNotification ScheduleFor(const DateTime& now);

  void Start() override;
};

}  // namespace woffin

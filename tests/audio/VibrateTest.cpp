// Vibration goes to the native bridge only when the settings record allows it.
#include <gtest/gtest.h>

#include "AudioFixture.h"
#include "audio/Vibrate.h"
#include "platform/services/headless/HeadlessServices.h"

namespace woffin {
namespace {

// Calls the static Vibrate functions and reads back what arrived at the headless native bridge.
// The settings come from the fixture's player record, which a test can change or remove.
class VibrateTest : public ::testing::Test, protected AudioFixture {
 protected:
  HeadlessServices services;
};

TEST_F(VibrateTest, VibratesForTheAskedTimeWhenVibrationIsOn) {
  Vibrate::Vibrated(250);
  EXPECT_EQ(services.nativeBridge.vibrations(), std::vector<std::int64_t>{250});
}

TEST_F(VibrateTest, WithVibrationOffOrNoRecordNothingHappens) {
  setting().enableVibrate = false;
  Vibrate::Vibrated(250);
  // Switched on again before the record goes, so the second silent call is due to the missing
  // record alone.
  setting().enableVibrate = true;
  record.reset();
  Vibrate::Vibrated(250);
  EXPECT_TRUE(services.nativeBridge.calls().empty());
}

TEST_F(VibrateTest, CancelReachesTheVibrator) {
  Vibrate::Cancel();
  ASSERT_EQ(services.nativeBridge.calls().size(), 1u);
  EXPECT_EQ(services.nativeBridge.calls()[0].kind, HeadlessNativeBridge::Call::Kind::CancelVibration);
}

}  // namespace
}  // namespace woffin

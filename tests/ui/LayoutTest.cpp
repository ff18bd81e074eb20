// What a finger and an eye need of every screen at 540 x 960: each button is at least 48 pixels
// on each side, and each label fits its rectangle, the longest ones included.

#include "platform/ui/TextLayout.h"
#include "tests/ui/ScreensFixture.h"
#include "ui/InGameOverlay.h"

namespace woffin::ui_test {
namespace {

class LayoutTest : public ScreensTest {
 protected:
  // Every screen built, the level-select items too.
  void SetUp() override {
    ScreensTest::SetUp();
    record.manager.ChangeLevelScore(ETypeLevel::Normal, 1, 1);
    ReturnToMenu();
    Tap("Screens/MainMenu/Buttons/Levels");
    Seconds(0.6);
  }
};

TEST_F(LayoutTest, EveryButtonIsAtLeastFortyEightPixelsOnEachSide) {
  const float pixelsPerUnit = Canvas::PixelsPerUnit(kWidth, kHeight);
  int buttons = 0;
  for (Button* button : Object("Screens").GetComponentsInChildren<Button>(true)) {
    const Rect r = button->gameObject().GetComponent<RectTransform>()->rect();
    EXPECT_GE(r.width * pixelsPerUnit, 48) << button->gameObject().name();
    EXPECT_GE(r.height * pixelsPerUnit, 48) << button->gameObject().name();
    ++buttons;
  }
  EXPECT_GT(buttons, 40) << "the overlay, menu, panels and level items were all looked at";
}

TEST_F(LayoutTest, EveryLabelFitsItsRectangleWithTheLongestTexts) {
  // The longest values the labels take.
  record.manager.ChangPlayerCoin(999999 - player().coins);
  record.manager.ChangeCurrentLevel(100);
  screens.hub->SetOverlayLevelText();
  screens.hub->RaiseLevelCounter();
  screens.overlay->UpdateCoinNoAnim(0);
  ApproximateTextMeasure measure;
  for (Text* text : Object("Screens").GetComponentsInChildren<Text>(true)) {
    const FittedText fitted = FitText(*text, measure);
    EXPECT_TRUE(fitted.fits) << text->gameObject().name() << " \"" << text->text() << "\" at " << fitted.fontSize;
  }
}

}  // namespace
}  // namespace woffin::ui_test

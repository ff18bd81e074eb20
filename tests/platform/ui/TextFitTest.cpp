// Fitting texts into their rectangles: lines wrap between words (and between Chinese
// characters), a word too long for the line breaks inside, and the size shrinks by whole units
// until the block fits, never below the minimum.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/ui/TextLayout.h"

namespace woffin {
namespace {

// Every character half the font size wide (a space too), lines one font size apart: sizes are
// easy to work out by hand.
class EvenMeasure : public TextMeasure {
 public:
  float LineWidth(std::string_view line, float size, bool) override {
    float chars = 0;
    for (unsigned char c : line)
      if ((c & 0xC0) != 0x80) chars += 1;
    return chars * size / 2;
  }
  float LineHeight(float size, bool) override { return size; }
};

TEST(TextFit, WrapsAndShrinksToTheRectangle) {
  struct Case {
    const char* name;
    std::string text;
    TextStyle style;
    Vector2 box;
    std::vector<std::string> lines;
    float size;
    bool fits;
  };
  const Case cases[] = {
      {"fits as it is", "PLAY", {40, 20, false, false, 0}, {100, 50}, {"PLAY"}, 40, true},
      {"one line shrinks until it fits the width", "CONTINUE", {40, 10, false, false, 0}, {100, 50}, {"CONTINUE"}, 25, true},
      {"shrinking stops at the minimum", "NO THANKS, MAYBE LATER", {40, 20, false, false, 0}, {100, 50},
       {"NO THANKS, MAYBE LATER"}, 20, false},
      {"wrapping breaks between words", "tap to continue", {20, 0, true, false, 0}, {80, 100},
       {"tap to", "continue"}, 20, true},
      {"wrapping and shrinking together", "watch a video to skip this level", {40, 10, true, false, 0}, {200, 90},
       {"watch a video", "to skip this", "level"}, 30, true},
      {"too tall shrinks even when every line fits", "a\nb\nc\nd", {40, 10, false, false, 0}, {100, 100},
       {"a", "b", "c", "d"}, 25, true},
      {"a word longer than the line breaks inside", "Unterhaltungsprogramm", {20, 0, true, false, 0}, {100, 200},
       {"Unterhaltu", "ngsprogram", "m"}, 20, true},
      {"Chinese breaks between characters", "加载中请稍候", {20, 0, true, false, 0}, {40, 100},
       {"加载中请", "稍候"}, 20, true},
      {"the outline takes room on both sides", "GO", {40, 10, false, false, 10}, {50, 100}, {"GO"}, 30, true},
      {"no minimum never shrinks", "CONTINUE", {40, 0, false, false, 0}, {100, 50}, {"CONTINUE"}, 40, false},
  };
  for (const Case& c : cases) {
    EvenMeasure measure;
    const FittedText fitted = FitText(c.text, c.style, c.box, measure);
    EXPECT_EQ(fitted.lines, c.lines) << c.name;
    EXPECT_FLOAT_EQ(fitted.fontSize, c.size) << c.name;
    EXPECT_EQ(fitted.fits, c.fits) << c.name;
    if (c.fits) {
      EXPECT_LE(fitted.size.x, c.box.x) << c.name;
      EXPECT_LE(fitted.size.y, c.box.y) << c.name;
    }
  }
}

TEST(TextFit, TheLargestSizeThatFitsIsChosen) {
  EvenMeasure measure;
  // 9 characters in 200 units: 44 fits (198), 45 does not (202.5).
  const FittedText fitted = FitText("LEVEL 123", {80, 10, false, false, 0}, {200, 100}, measure);
  EXPECT_FLOAT_EQ(fitted.fontSize, 44);
  EXPECT_TRUE(fitted.fits);
}

}  // namespace
}  // namespace woffin

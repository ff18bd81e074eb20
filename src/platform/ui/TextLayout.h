#pragma once
// Fitting a text into a box: line breaking and shrinking, on a measure of the fonts the back end
// draws with. The same computation serves drawing (the desktop back end measures with its real
// fonts) and tests (which ask whether the longest label of a screen fits its rectangle).

#include <string>
#include <string_view>
#include <vector>

#include "platform/math/Vector3.h"

namespace woffin {

class Text;

// Sizes of text in canvas units at a font size in canvas units.
class TextMeasure {
 public:
  virtual ~TextMeasure() = default;
  // The width of one line (no '\n' in it).
  virtual float LineWidth(std::string_view line, float fontSize, bool bold) = 0;
  // The distance from one line's top to the next line's top.
  virtual float LineHeight(float fontSize, bool bold) = 0;
};

// A rough measure without fonts (headless runs): Latin letters about 0.55 em, Chinese and other
// wide characters 1 em, lines 1.2 em. Good enough to lay out; use the back end's measure to
// judge legibility.
class ApproximateTextMeasure : public TextMeasure {
 public:
  float LineWidth(std::string_view line, float fontSize, bool bold) override;
  float LineHeight(float fontSize, bool bold) override;
};

struct FittedText {
  std::vector<std::string> lines;
  float fontSize = 0;
  Vector2 size;       // the laid-out block's width and height
  bool fits = false;  // whether the block is inside the box (false: the minimum size overflows)
  // The lines joined by '\n'.
  std::string Joined() const;
};

struct TextStyle {
  float fontSize = 48;
  float minFontSize = 0;  // 0: never shrink
  bool wrap = false;
  bool bold = false;
  float outline = 0;  // added around the block, as the back end draws it
};

// Lays a UTF-8 text out in a box: breaks lines at '\n' and, when wrapping, between words (a word
// wider than the box breaks between its characters); shrinks the size by whole canvas units from
// the style's size down to its minimum until the block fits.
FittedText FitText(const std::string& text, const TextStyle& style, Vector2 box, TextMeasure& measure);

// A Text's own fitting in its own rectangle.
FittedText FitText(const Text& text, TextMeasure& measure);

}  // namespace woffin

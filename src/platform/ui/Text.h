#pragma once
// A text drawn inside its rectangle: UTF-8 text, a size in canvas units, a colour, an alignment.
// Lines break at '\n'; the back end chooses fonts that cover every script of the text.
//
// Fitting (see TextLayout.h): with wrapping on, lines also break between words (and between
// Chinese characters) to stay inside the rectangle's width; with a minimum size below the font
// size, the size shrinks until the whole text fits the rectangle, never below the minimum.

#include <string>
#include <utility>

#include "platform/ui/Graphic.h"

namespace woffin {

enum class TextAnchor { UpperLeft, UpperCenter, UpperRight, MiddleLeft, MiddleCenter, MiddleRight, LowerLeft, LowerCenter, LowerRight };

class Text : public Graphic {
 public:
  Text() : Graphic(false) {}

  const std::string& text() const { return text_; }
  void SetText(std::string text) { text_ = std::move(text); }
  float fontSize() const { return fontSize_; }
  void SetFontSize(float size) { fontSize_ = size; }
  bool bold() const { return bold_; }
  void SetBold(bool bold) { bold_ = bold; }
  TextAnchor alignment() const { return alignment_; }
  void SetAlignment(TextAnchor a) { alignment_ = a; }
  // A dark outline around the glyphs, for text over pictures; 0 for none.
  float outlineWidth() const { return outlineWidth_; }
  void SetOutlineWidth(float width) { outlineWidth_ = width; }

  bool wrap() const { return wrap_; }
  void SetWrap(bool wrap) { wrap_ = wrap; }
  // The smallest size the text may shrink to so that it fits; 0 (or the font size or more)
  // never shrinks.
  float minFontSize() const { return minFontSize_; }
  void SetMinFontSize(float size) { minFontSize_ = size; }
  // Wraps and shrinks to fit the rectangle: a shorthand for SetWrap and SetMinFontSize.
  void SetFit(bool wrap, float minSize) {
    wrap_ = wrap;
    minFontSize_ = minSize;
  }

 private:
  std::string text_;
  float fontSize_ = 48;
  bool bold_ = false;
  TextAnchor alignment_ = TextAnchor::MiddleCenter;
  float outlineWidth_ = 0;
  bool wrap_ = false;
  float minFontSize_ = 0;
};

}  // namespace woffin

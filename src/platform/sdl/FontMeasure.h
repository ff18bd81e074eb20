#pragma once
// The desktop fonts as a text measure for fitting (platform/ui/TextLayout.h): sizes of text as
// FontChain draws it at `pixelsPerUnit` pixels per canvas unit, in canvas units.

#include <algorithm>
#include <cmath>
#include <string>

#include "platform/sdl/FontChain.h"
#include "platform/ui/TextLayout.h"

namespace woffin {

class FontMeasure : public TextMeasure {
 public:
  FontMeasure(FontChain& fonts, float pixelsPerUnit) : fonts_(fonts), scale_(std::max(pixelsPerUnit, 1e-3f)) {}

  int PixelSize(float fontSize) const { return std::max(1, static_cast<int>(std::lround(fontSize * scale_))); }

  float LineWidth(std::string_view line, float fontSize, bool bold) override {
    return static_cast<float>(fonts_.LineWidth(std::string(line), PixelSize(fontSize), bold, 0)) / scale_;
  }
  float LineHeight(float fontSize, bool bold) override {
    return static_cast<float>(fonts_.LineSkip(PixelSize(fontSize), bold, 0)) / scale_;
  }

 private:
  FontChain& fonts_;
  float scale_;
};

}  // namespace woffin

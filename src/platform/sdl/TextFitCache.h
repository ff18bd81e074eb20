#pragma once
// Fitted layouts of UI texts (wrapped and shrunk to their rectangles, platform/ui/TextLayout.h),
// measured with the real fonts at the scale drawn, kept while they are in use so that a text is
// laid out once, not every frame.

#include <cstdint>
#include <map>
#include <string>
#include <tuple>

#include "platform/ui/TextLayout.h"

namespace woffin {

class FontChain;

class TextFitCache {
 public:
  // The layout of a text (style as given) in a box (canvas units) drawn at `pixelsPerUnit`.
  const FittedText& Fit(const std::string& text, const TextStyle& style, Vector2 box, float pixelsPerUnit, FontChain& fonts);
  // Forgets layouts not used for a while.
  void EndFrame();

 private:
  using Key = std::tuple<std::string, float, float, bool, bool, float, float, float, float>;
  struct Entry {
    FittedText fitted;
    std::uint64_t lastUsed = 0;
  };
  std::map<Key, Entry> entries_;
  std::uint64_t frame_ = 0;
};

}  // namespace woffin

/*
 * Serves fitted layouts from a map keyed by text, style, box and scale, running the fit only on a
 * miss. Each use stamps the entry with a frame counter that EndFrame advances to drop idle ones.
 */
#include "platform/sdl/TextFitCache.h"

#include "platform/sdl/FontMeasure.h"

namespace woffin {

namespace {
constexpr std::uint64_t kFitIdleFrames = 120;
}

const FittedText& TextFitCache::Fit(const std::string& text, const TextStyle& style, Vector2 box, float pixelsPerUnit,
                                    FontChain& fonts) {
  Key key{text, style.fontSize, style.minFontSize, style.wrap, style.bold, style.outline, box.x, box.y, pixelsPerUnit};
  auto it = entries_.find(key);
  if (it == entries_.end()) {
    FontMeasure measure(fonts, pixelsPerUnit);
    it = entries_.emplace(std::move(key), Entry{FitText(text, style, box, measure), 0}).first;
  }
  it->second.lastUsed = frame_;
  // Map nodes never move, so this reference holds until EndFrame erases the entry.
  return it->second.fitted;
}

void TextFitCache::EndFrame() {
  ++frame_;
  for (auto it = entries_.begin(); it != entries_.end();) {
    // A layout last used at frame 10 survives at 130 and goes at 131.
    if (frame_ - it->second.lastUsed > kFitIdleFrames) it = entries_.erase(it);
    else ++it;
  }
}

}  // namespace woffin

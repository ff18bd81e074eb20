#pragma once
// Text through SDL2_ttf with a chain of fonts located by fontconfig: Noto Sans first, then
// WenQuanYi Micro Hei for the Chinese texts. SDL2_ttf has no fallback of its own, so each line
// is split into runs of characters the same font provides (TTF_GlyphIsProvided32) and the runs
// are laid side by side on a common baseline.

#include <map>
#include <string>
#include <utility>
#include <vector>

#include "platform/math/Vector3.h"

struct SDL_Surface;
typedef struct _TTF_Font TTF_Font;

namespace woffin {

class FontChain {
 public:
  FontChain();
  ~FontChain();
  FontChain(const FontChain&) = delete;
  FontChain& operator=(const FontChain&) = delete;

  // False when not even the first font was found (texts then draw as nothing).
  bool available() const { return !files_.empty(); }
  const std::vector<std::string>& fontFiles() const { return files_; }

  // Renders UTF-8 text (lines split at '\n', each centred, left- or right-aligned by `align`:
  // -1, 0, 1) at a pixel size into a new straight-alpha surface the caller frees, or null for an
  // empty text. `outline` pixels of dark edge are drawn around the glyphs when above 0.
  SDL_Surface* Render(const std::string& text, int pixelSize, bool bold, const Color& color, int outline, int align);

  // The width in pixels of one line as Render draws it (runs of the chain's fonts side by side,
  // the outline on both sides), and the distance between the tops of two lines.
  int LineWidth(const std::string& line, int pixelSize, bool bold, int outline);
  int LineSkip(int pixelSize, bool bold, int outline);

  // The font of the chain used for each code point of a line (for tests): indices into
  // fontFiles(), one per code point.
  std::vector<int> FontIndices(const std::string& line, int pixelSize);
  // The characters of a text that no font of the chain provides (white space and line breaks
  // aside), each once, in text order.
  std::vector<char32_t> MissingGlyphs(const std::string& text);

 private:
  TTF_Font* Font(std::size_t index, int pixelSize, bool bold);
  SDL_Surface* RenderLine(const std::string& line, int pixelSize, bool bold, const Color& color, int outline);

  std::vector<std::string> files_;      // regular faces, in chain order
  std::vector<std::string> boldFiles_;  // bold faces (same order; may repeat the regular file)
  std::map<std::tuple<std::size_t, int, bool, int>, TTF_Font*> fonts_;
  bool ownsTtf_ = false;
};

// Splits UTF-8 into code points (invalid bytes become U+FFFD).
std::vector<char32_t> DecodeUtf8(const std::string& text);

}  // namespace woffin

/*
 * Turns UTF-8 text into ARGB surfaces and pixel measures, using font files that fontconfig locates
 * when a FontChain is constructed. Text is decoded to code points, FontIndices picks a font for
 * each one, and neighbours with the same font are encoded again and drawn or measured as one run.
 * Opened fonts are cached in fonts_, which measuring and drawing share, so a setting changed on a
 * font for one call has to be put back. Font does not check its index: callers keep it below
 * files_.size().
 */
#include "platform/sdl/FontChain.h"

#include <SDL.h>
#include <SDL_ttf.h>
#include <fontconfig/fontconfig.h>

#include <algorithm>
#include <tuple>

#include "platform/log/Log.h"

namespace woffin {

namespace {

// The file fontconfig picks for a family and weight, only when it really is that family.
std::string FindFont(const char* family, bool bold) {
  FcPattern* pattern = FcPatternCreate();
  FcPatternAddString(pattern, FC_FAMILY, reinterpret_cast<const FcChar8*>(family));
  FcPatternAddInteger(pattern, FC_WEIGHT, bold ? FC_WEIGHT_BOLD : FC_WEIGHT_REGULAR);
  // Both substitutions have to run before FcFontMatch: they apply the configured rules and fill in
  // the properties the pattern leaves open.
  FcConfigSubstitute(nullptr, pattern, FcMatchPattern);
  FcDefaultSubstitute(pattern);
  FcResult result = FcResultNoMatch;
  FcPattern* match = FcFontMatch(nullptr, pattern, &result);
  std::string file;
  if (match != nullptr) {
    FcChar8* found = nullptr;
    FcChar8* path = nullptr;
    if (FcPatternGetString(match, FC_FAMILY, 0, &found) == FcResultMatch &&
        FcPatternGetString(match, FC_FILE, 0, &path) == FcResultMatch &&
        std::string(reinterpret_cast<char*>(found)) == family)
      file = reinterpret_cast<char*>(path);
    // The strings read above belong to the match, so the path had to be copied into `file` before
    // this.
    FcPatternDestroy(match);
  }
  FcPatternDestroy(pattern);
  return file;
}

// Picks the length from the size of the code point and spreads its bits, six to each trailing
// byte. U+4E2D takes the three-byte branch: 0xE0|0x4, 0x80|0x38, 0x80|0x2D, so E4 B8 AD.
void AppendUtf8(std::string& out, char32_t c) {
  if (c < 0x80) {
    out += static_cast<char>(c);
  } else if (c < 0x800) {
    out += static_cast<char>(0xC0 | (c >> 6));
    out += static_cast<char>(0x80 | (c & 0x3F));
  } else if (c < 0x10000) {
    out += static_cast<char>(0xE0 | (c >> 12));
    out += static_cast<char>(0x80 | ((c >> 6) & 0x3F));
    out += static_cast<char>(0x80 | (c & 0x3F));
  } else {
    out += static_cast<char>(0xF0 | (c >> 18));
    out += static_cast<char>(0x80 | ((c >> 12) & 0x3F));
    out += static_cast<char>(0x80 | ((c >> 6) & 0x3F));
    out += static_cast<char>(0x80 | (c & 0x3F));
  }
}

// The colour's own alpha is dropped: the ink is opaque and only the smoothed glyph edges are
// translucent. Channels are clamped and rounded, so 0.5 becomes 128.
SDL_Color OpaqueSdl(const Color& c) {
  auto ch = [](float v) { return static_cast<Uint8>(std::clamp(v, 0.0f, 1.0f) * 255 + 0.5f); };
  return {ch(c.r), ch(c.g), ch(c.b), 255};
}

// Fontconfig's configuration is process-wide: loaded on first use, freed when the process ends
// (so leak checkers see a clean exit).
bool FontconfigReady() {
  struct Session {
    bool ok = FcInit() == FcTrue;
    ~Session() {
      if (ok) FcFini();
    }
  };
  // Constructed once, on the first call; a failed start is remembered and not tried again.
  static Session session;
  return session.ok;
}

}  // namespace

// The lead byte tells how many bytes follow and how many of its own bits count, then each
// following byte adds six bits: E4 B8 AD gives 0x4, then 0x138, then 0x4E2D. A bad byte yields
// U+FFFD and moves on by one, so the loop ends on any input.
std::vector<char32_t> DecodeUtf8(const std::string& text) {
  std::vector<char32_t> out;
  for (std::size_t i = 0; i < text.size();) {
    const auto b = static_cast<unsigned char>(text[i]);
    int extra = b < 0x80 ? 0 : (b >> 5) == 0x6 ? 1 : (b >> 4) == 0xE ? 2 : (b >> 3) == 0x1E ? 3 : -1;
    // The second test keeps the reads below inside the text. For a text of just E4 B8, 0 + 2 >= 2
    // holds, so E4 becomes U+FFFD, and B8, which cannot lead, becomes another.
    if (extra < 0 || (extra > 0 && i + static_cast<std::size_t>(extra) >= text.size())) {
      out.push_back(0xFFFD);
      ++i;
      continue;
    }
    char32_t c = extra == 0 ? b : extra == 1 ? (b & 0x1F) : extra == 2 ? (b & 0x0F) : (b & 0x07);
    bool ok = true;
    for (int k = 1; k <= extra; ++k) {
      const auto n = static_cast<unsigned char>(text[i + static_cast<std::size_t>(k)]);
      if ((n & 0xC0) != 0x80) {
        ok = false;
        break;
      }
      c = (c << 6) | (n & 0x3F);
    }
    // Only the lead byte is given up, so the bytes after it are looked at afresh: E4 41 42 gives
    // U+FFFD, 'A', 'B'.
    if (!ok) {
      out.push_back(0xFFFD);
      ++i;
      continue;
    }
    out.push_back(c);
    i += static_cast<std::size_t>(extra) + 1;
  }
  return out;
}

// A failure here leaves files_ empty rather than throwing; Render then returns null and LineWidth
// 0.
FontChain::FontChain() {
  if (TTF_WasInit() == 0) {
    if (TTF_Init() != 0) {
      Log::Error(std::string("SDL2_ttf cannot start: ") + TTF_GetError());
      return;
    }
    // Set only when this object started SDL2_ttf, so the destructor does not shut it down for
    // another user.
    ownsTtf_ = true;
  }
  if (!FontconfigReady()) {
    Log::Error("fontconfig cannot start: texts are not drawn");
    return;
  }
  // The order is the preference order: index 0 wins whenever it has the glyph and also stands in
  // for glyphs that no font has.
  for (const char* family : {"Noto Sans", "WenQuanYi Micro Hei"}) {
    const std::string regular = FindFont(family, false);
    if (regular.empty()) {
      Log::Warning(std::string("font \"") + family + "\" is not installed");
      continue;
    }
    const std::string bold = FindFont(family, true);
    // Both lists grow together so that one index names the same family in each. Repeating the
    // regular path marks a missing bold face, which Font recognises by comparing the two.
    files_.push_back(regular);
    boldFiles_.push_back(bold.empty() ? regular : bold);
  }
}

FontChain::~FontChain() {
  // Fonts have to be closed before TTF_Quit.
  for (auto& [_, font] : fonts_) TTF_CloseFont(font);
  if (ownsTtf_) TTF_Quit();
}

// Opens a face on its first use at a size and weight and returns the cached one afterwards. The
// cache keeps ownership, so callers must not close the result.
TTF_Font* FontChain::Font(std::size_t index, int pixelSize, bool bold) {
  auto key = std::make_tuple(index, pixelSize, bold, 0);
  if (auto it = fonts_.find(key); it != fonts_.end()) return it->second;
  const std::string& file = bold ? boldFiles_[index] : files_[index];
  TTF_Font* font = TTF_OpenFont(file.c_str(), pixelSize);
  if (font == nullptr) Log::Error("font " + file + " cannot be opened: " + TTF_GetError());
  // A bold face missing from the system is made by SDL2_ttf's own emboldening.
  if (font != nullptr && bold && boldFiles_[index] == files_[index]) TTF_SetFontStyle(font, TTF_STYLE_BOLD);
  // A failed open is stored as null as well, so it is logged once for that size and weight and not
  // retried.
  fonts_[key] = font;
  return font;
}

// Gives one index per code point of DecodeUtf8(line), which lets callers walk both lists in step.
// Regular faces decide for bold text too, so a line splits into the same runs in either weight.
std::vector<int> FontChain::FontIndices(const std::string& line, int pixelSize) {
  std::vector<int> out;
  for (char32_t c : DecodeUtf8(line)) {
    int chosen = 0;
    for (std::size_t i = 0; i < files_.size(); ++i) {
      TTF_Font* font = Font(i, pixelSize, false);
      if (font != nullptr && TTF_GlyphIsProvided32(font, static_cast<Uint32>(c))) {
        chosen = static_cast<int>(i);
        break;
      }
    }
    out.push_back(chosen);
  }
  return out;
}

std::vector<char32_t> FontChain::MissingGlyphs(const std::string& text) {
  std::vector<char32_t> missing;
  for (char32_t c : DecodeUtf8(text)) {
    if (c == U' ' || c == U'\n' || c == U'\t') continue;
    bool provided = false;
    for (std::size_t i = 0; i < files_.size() && !provided; ++i) {
      TTF_Font* font = Font(i, 32, false);
      provided = font != nullptr && TTF_GlyphIsProvided32(font, static_cast<Uint32>(c));
    }
    // The linear search keeps each character once and in text order.
    if (!provided && std::find(missing.begin(), missing.end(), c) == missing.end()) missing.push_back(c);
  }
  return missing;
}

// Adds up the widths of the runs, each with its own outline margins, to match the surfaces
// RenderLine lays side by side: runs of 40 and 30 pixels with an outline of 2 give 44 + 34 = 78.
int FontChain::LineWidth(const std::string& line, int pixelSize, bool bold, int outline) {
  // An empty line must stop here, because fonts.back() below needs at least one code point.
  if (line.empty() || files_.empty() || pixelSize <= 0) return 0;
  const std::vector<char32_t> cps = DecodeUtf8(line);
  const std::vector<int> fonts = FontIndices(line, pixelSize);
  int width = 0;
  std::string run;
  auto flush = [&](int font) {
    if (run.empty()) return;
    int w = 0, h = 0;
    if (TTF_Font* f = Font(static_cast<std::size_t>(font), pixelSize, bold); f && TTF_SizeUTF8(f, run.c_str(), &w, &h) == 0)
      width += w + 2 * outline;  // each run's surface carries the outline on both sides
    run.clear();
  };
  for (std::size_t i = 0; i < cps.size(); ++i) {
    // The finished run is measured with the font of the previous code point, before the current
    // one is added.
    if (i > 0 && fonts[i] != fonts[i - 1]) flush(fonts[i - 1]);
    AppendUtf8(run, cps[i]);
  }
  flush(fonts.back());
  return width;
}

// Has to stay the same formula as `skip` in Render, or measured and drawn line distances drift
// apart. With no font the pixel size stands in.
int FontChain::LineSkip(int pixelSize, bool bold, int outline) {
  TTF_Font* first = files_.empty() ? nullptr : Font(0, pixelSize, bold);
  return (first ? TTF_FontLineSkip(first) : pixelSize) + outline * 2;
}

// Returns a surface the caller frees, or null when no run could be rendered, as for an empty line.
SDL_Surface* FontChain::RenderLine(const std::string& line, int pixelSize, bool bold, const Color& color, int outline) {
  // Runs of code points sharing a font (the first font that has the glyph; the first font when
  // none has it, so a missing glyph shows as that font's box).
  const std::vector<char32_t> cps = DecodeUtf8(line);
  const std::vector<int> fonts = FontIndices(line, pixelSize);
  struct Run {
    int font;
    std::string text;
  };
  std::vector<Run> runs;
  for (std::size_t i = 0; i < cps.size(); ++i) {
    if (runs.empty() || runs.back().font != fonts[i]) runs.push_back({fonts[i], {}});
    AppendUtf8(runs.back().text, cps[i]);
  }
  std::vector<std::pair<SDL_Surface*, int>> rendered;  // surface, ascent
  int width = 0, ascent = 0, descent = 0;
  const SDL_Color ink{0x3b, 0x2a, 0x2f, 255};  // the art's outline colour
  for (const Run& run : runs) {
    TTF_Font* font = Font(static_cast<std::size_t>(run.font), pixelSize, bold);
    if (font == nullptr) continue;
    SDL_Surface* glyphs = TTF_RenderUTF8_Blended(font, run.text.c_str(), OpaqueSdl(color));
    if (glyphs == nullptr) continue;
    SDL_Surface* surface = glyphs;
    if (outline > 0) {
      TTF_SetFontOutline(font, outline);
      SDL_Surface* edge = TTF_RenderUTF8_Blended(font, run.text.c_str(), ink);
      // The font is shared through the cache, so the outline must go back to 0 or later rendering
      // and measuring would include it.
      TTF_SetFontOutline(font, 0);
      if (edge != nullptr) {
        // The edge surface is larger by `outline` on every side, so the glyphs are shifted by that
        // much to sit in its middle.
        SDL_Rect at{outline, outline, glyphs->w, glyphs->h};
        SDL_SetSurfaceBlendMode(glyphs, SDL_BLENDMODE_BLEND);
        SDL_BlitSurface(glyphs, nullptr, edge, &at);
        SDL_FreeSurface(glyphs);
        surface = edge;
      }
    }
    // Distance from the surface's top to the baseline. Runs with ascents 30 and 26 and heights 40
    // and 38 need 30 + 12 = 42 rows, and the second is drawn 4 rows lower.
    const int a = TTF_FontAscent(font) + outline;
    rendered.push_back({surface, a});
    width += surface->w;
    ascent = std::max(ascent, a);
    descent = std::max(descent, surface->h - a);
  }
  if (rendered.empty()) return nullptr;
  SDL_Surface* out = SDL_CreateRGBSurfaceWithFormat(0, std::max(width, 1), std::max(ascent + descent, 1), 32,
                                                    SDL_PIXELFORMAT_ARGB8888);
  SDL_FillRect(out, nullptr, 0);
  int x = 0;
  for (auto& [surface, a] : rendered) {
    SDL_Rect at{x, ascent - a, surface->w, surface->h};
    SDL_SetSurfaceBlendMode(surface, SDL_BLENDMODE_NONE);  // runs do not overlap: copy as they are
    SDL_BlitSurface(surface, nullptr, out, &at);
    x += surface->w;
    SDL_FreeSurface(surface);
  }
  return out;
}

SDL_Surface* FontChain::Render(const std::string& text, int pixelSize, bool bold, const Color& color, int outline,
                               int align) {
  if (text.empty() || files_.empty() || pixelSize <= 0) return nullptr;
  std::vector<SDL_Surface*> lines;
  std::size_t start = 0;
  // `<=` lets a text ending in '\n' yield a last empty line: "a\n" gives "a" and "".
  while (start <= text.size()) {
    const std::size_t end = std::min(text.find('\n', start), text.size());
    lines.push_back(RenderLine(text.substr(start, end - start), pixelSize, bold, color, outline));
    start = end + 1;
  }
  TTF_Font* first = Font(0, pixelSize, bold);
  const int skip = (first ? TTF_FontLineSkip(first) : pixelSize) + outline * 2;
  int width = 1;
  for (SDL_Surface* s : lines)
    if (s) width = std::max(width, s->w);
  const int height = std::max(1, skip * static_cast<int>(lines.size() - 1) + (lines.back() ? lines.back()->h : skip));
  SDL_Surface* out = SDL_CreateRGBSurfaceWithFormat(0, width, height, 32, SDL_PIXELFORMAT_ARGB8888);
  SDL_FillRect(out, nullptr, 0);
  for (std::size_t i = 0; i < lines.size(); ++i) {
    SDL_Surface* s = lines[i];
    // An empty line has no surface but keeps its place, since the position comes from the index.
    if (s == nullptr) continue;
    const int x = align < 0 ? 0 : align > 0 ? width - s->w : (width - s->w) / 2;
    SDL_Rect at{x, static_cast<int>(i) * skip, s->w, s->h};
    SDL_SetSurfaceBlendMode(s, SDL_BLENDMODE_NONE);
    SDL_BlitSurface(s, nullptr, out, &at);
    SDL_FreeSurface(s);
  }
  return out;
}

}  // namespace woffin

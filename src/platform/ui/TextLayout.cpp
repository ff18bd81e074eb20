/*
 * Breaks a text into lines and searches for a size at which the block fits its box. FitText tries
 * sizes through LayOut, which gets its lines from Lines and then measures the block. Lines takes
 * each wrapped paragraph apart with Units and cuts overwide words with BreakWord. All widths and
 * heights come from the TextMeasure passed in, so the same text can break differently with another
 * measure.
 */
#include "platform/ui/TextLayout.h"

#include <algorithm>
#include <cmath>

#include "platform/ui/RectTransform.h"
#include "platform/ui/Text.h"

namespace woffin {

namespace {

// The code point starting at text[i] and its length in bytes; invalid bytes count as one wide
// character of one byte.
char32_t NextCodePoint(std::string_view text, std::size_t i, std::size_t& length) {
  const auto b = static_cast<unsigned char>(text[i]);
  // The lead byte tells how many continuation bytes follow; -1 marks a byte that cannot start a
  // character. For E4 B8 AD, 0xE4 >> 4 is 14, so two more bytes are read and the result is 0x4E2D.
  int extra = b < 0x80 ? 0 : (b >> 5) == 6 ? 1 : (b >> 4) == 14 ? 2 : (b >> 3) == 30 ? 3 : -1;
  if (extra < 0 || i + static_cast<std::size_t>(extra) >= text.size() + (extra == 0 ? 1 : 0)) {
    length = 1;
    return 0xFFFD;
  }
  char32_t cp = extra == 0 ? b : b & (0x3F >> extra);
  for (int k = 1; k <= extra; ++k) {
    const auto c = static_cast<unsigned char>(text[i + static_cast<std::size_t>(k)]);
    if ((c & 0xC0) != 0x80) {
      // Consumes the lead byte alone, so decoding resumes at the next byte and a valid character
      // there is not swallowed.
      length = 1;
      return 0xFFFD;
    }
    cp = (cp << 6) | (c & 0x3F);
  }
  length = static_cast<std::size_t>(extra) + 1;
  return cp;
}

// Characters a line may break before or after without a space (Chinese and Japanese text).
bool BreaksAnywhere(char32_t c) {
  return (c >= 0x2E80 && c <= 0x9FFF) || (c >= 0xF900 && c <= 0xFAFF) || (c >= 0xFF00 && c <= 0xFFEF);
}
// Hangul syllables are wide but not in BreaksAnywhere, so Korean text wraps at spaces, as Latin
// words do.
bool IsWide(char32_t c) { return BreaksAnywhere(c) || (c >= 0xAC00 && c <= 0xD7AF) || c == 0xFFFD; }

struct Unit {
  std::string text;
  // A run of spaces or tabs is kept only as this flag, so a wrapped line shows it as one space.
  bool spaceBefore = false;
};

// Words, and single characters of scripts that break anywhere.
std::vector<Unit> Units(std::string_view paragraph) {
  std::vector<Unit> units;
  bool space = false, open = false;
  for (std::size_t i = 0; i < paragraph.size();) {
    std::size_t n = 1;
    const char32_t c = NextCodePoint(paragraph, i, n);
    const std::string_view piece = paragraph.substr(i, n);
    i += n;
    if (c == ' ' || c == '\t') {
      space = true;
      open = false;
      continue;
    }
    if (BreaksAnywhere(c)) {
      units.push_back({std::string(piece), space});
      open = false;
    } else if (open) {
      units.back().text += piece;
    } else {
      units.push_back({std::string(piece), space});
      open = true;
    }
    space = false;
  }
  return units;
}

// Splits a word too wide for the box between its characters.
std::vector<std::string> BreakWord(const std::string& word, float width, float size, bool bold, TextMeasure& m) {
  std::vector<std::string> pieces;
  std::string current;
  for (std::size_t i = 0; i < word.size();) {
    std::size_t n = 1;
    NextCodePoint(word, i, n);
    const std::string next = current + word.substr(i, n);
    // A piece takes its first character even when that alone is too wide, so the loop moves on and
    // a non-empty word gives at least one piece.
    if (!current.empty() && m.LineWidth(next, size, bold) > width) {
      pieces.push_back(current);
      current = word.substr(i, n);
    } else {
      current = next;
    }
    i += n;
  }
  if (!current.empty()) pieces.push_back(current);
  return pieces;
}

std::vector<std::string> Lines(const std::string& text, float size, bool wrap, bool bold, float width, TextMeasure& m) {
  std::vector<std::string> lines;
  std::size_t start = 0;
  while (start <= text.size()) {
    // With no '\n' left, end is text.size() and start then passes it, which ends the loop. An
    // empty text still gives one empty line, and "a\n" gives two.
    const std::size_t end = std::min(text.find('\n', start), text.size());
    const std::string paragraph = text.substr(start, end - start);
    start = end + 1;
    if (!wrap) {
      lines.push_back(paragraph);
      continue;
    }
    std::string current;
    for (const Unit& unit : Units(paragraph)) {
      // A unit that opens a line loses its space, so wrapped lines do not start with a blank.
      const std::string joined = current.empty() ? unit.text : current + (unit.spaceBefore ? " " : "") + unit.text;
      if (m.LineWidth(joined, size, bold) <= width) {
        current = joined;
        continue;
      }
      if (!current.empty()) lines.push_back(current);
      current.clear();
      if (m.LineWidth(unit.text, size, bold) <= width) {
        current = unit.text;
        continue;
      }
      std::vector<std::string> pieces = BreakWord(unit.text, width, size, bold, m);
      // The last piece stays open so that the next units can join its line. Units are never empty,
      // so there is a last piece to take.
      current = pieces.back();
      pieces.pop_back();
      lines.insert(lines.end(), pieces.begin(), pieces.end());
    }
    lines.push_back(current);
  }
  return lines;
}

FittedText LayOut(const std::string& text, const TextStyle& style, float size, Vector2 box, TextMeasure& m) {
  FittedText out;
  out.fontSize = size;
  // The outline takes room on both sides: a box 100 wide with an outline of 2 leaves 96 for the
  // glyphs.
  const float inner = box.x - 2 * style.outline;
  out.lines = Lines(text, size, style.wrap, style.bold, inner, m);
  float width = 0;
  for (const std::string& line : out.lines) width = std::max(width, m.LineWidth(line, size, style.bold));
  out.size = {width + 2 * style.outline,
              m.LineHeight(size, style.bold) * static_cast<float>(out.lines.size()) + 2 * style.outline};
  // A hair of tolerance: measures are whole pixels.
  out.fits = out.size.x <= box.x + 0.01f && out.size.y <= box.y + 0.01f;
  return out;
}

}  // namespace

float ApproximateTextMeasure::LineWidth(std::string_view line, float fontSize, bool bold) {
  float ems = 0;
  for (std::size_t i = 0; i < line.size();) {
    std::size_t n = 1;
    const char32_t c = NextCodePoint(line, i, n);
    i += n;
    // "Hi" at size 10 measures (0.55 + 0.55) * 10 = 11, or 11.55 in bold.
    ems += IsWide(c) ? 1.0f : c == ' ' ? 0.28f : 0.55f;
  }
  return ems * fontSize * (bold ? 1.05f : 1.0f);
}

float ApproximateTextMeasure::LineHeight(float fontSize, bool) { return fontSize * 1.2f; }

std::string FittedText::Joined() const {
  std::string out;
  for (std::size_t i = 0; i < lines.size(); ++i) {
    if (i > 0) out += '\n';
    out += lines[i];
  }
  return out;
}

FittedText FitText(const std::string& text, const TextStyle& style, Vector2 box, TextMeasure& measure) {
  const float top = style.fontSize;
  // Equals top when shrinking is off, which ends the work after the first layout.
  const float bottom = style.minFontSize > 0 && style.minFontSize < top ? style.minFontSize : top;
  FittedText best = LayOut(text, style, top, box, measure);
  if (best.fits || bottom >= top) return best;
  // The largest whole size from the top down that fits (fitting grows with shrinking).
  int lo = static_cast<int>(std::ceil(bottom)), hi = static_cast<int>(std::floor(top)) - 1;
  // Tries the minimum, rounded up to a whole size, before searching; if that overflows, it is
  // returned with fits false.
  FittedText found = LayOut(text, style, static_cast<float>(lo), box, measure);
  if (!found.fits) return found;
  while (lo < hi) {
    // Rounding up keeps mid above lo, so each step narrows the range. From 20 and 47 the first
    // trial is 34: a fit leaves 34 to 47, a miss 20 to 33. found stays the layout at lo.
    const int mid = (lo + hi + 1) / 2;
    FittedText trial = LayOut(text, style, static_cast<float>(mid), box, measure);
    if (trial.fits) {
      lo = mid;
      found = std::move(trial);
    } else {
      hi = mid - 1;
    }
  }
  return found;
}

FittedText FitText(const Text& text, TextMeasure& measure) {
  const RectTransform* rt = text.rectTransform();
  const Rect r = rt ? rt->rect() : Rect{};
  // Filled by position, so the values must follow the field order of TextStyle; swapping wrap and
  // bold would still compile.
  TextStyle style{text.fontSize(), text.minFontSize(), text.wrap(), text.bold(), text.outlineWidth()};
  return FitText(text.text(), style, {r.width, r.height}, measure);
}

}  // namespace woffin

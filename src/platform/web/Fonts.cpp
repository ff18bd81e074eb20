// The browser build's fonts: fontconfig's calls (compat/fontconfig/fontconfig.h) answered from
// the font files packaged under /fonts (scripts/web copies them from the machine's Debian font
// packages), by family and weight.

#include <string>

#include "platform/web/compat/fontconfig/fontconfig.h"

struct FcPattern {
  std::string family, file;
  bool bold = false;
};

namespace {

struct PackagedFont {
  const char* family;
  const char* regular;
  const char* bold;
};

constexpr PackagedFont kPackaged[] = {
    {"Noto Sans", "/fonts/NotoSans-Regular.ttf", "/fonts/NotoSans-Bold.ttf"},
    {"WenQuanYi Micro Hei", "/fonts/wqy-microhei.ttc", "/fonts/wqy-microhei.ttc"},
};

}  // namespace

FcBool FcInit() { return FcTrue; }
void FcFini() {}
FcPattern* FcPatternCreate() { return new FcPattern; }
void FcPatternDestroy(FcPattern* pattern) { delete pattern; }

FcBool FcPatternAddString(FcPattern* pattern, const char* object, const FcChar8* value) {
  if (std::string(object) == FC_FAMILY) pattern->family = reinterpret_cast<const char*>(value);
  return FcTrue;
}

FcBool FcPatternAddInteger(FcPattern* pattern, const char* object, int value) {
  if (std::string(object) == FC_WEIGHT) pattern->bold = value >= FC_WEIGHT_BOLD;
  return FcTrue;
}

FcBool FcConfigSubstitute(FcConfig*, FcPattern*, FcMatchKind) { return FcTrue; }
void FcDefaultSubstitute(FcPattern*) {}

// Only a packaged family matches; another gets no match, as a family fontconfig lacks would.
FcPattern* FcFontMatch(FcConfig*, FcPattern* pattern, FcResult* result) {
  for (const PackagedFont& font : kPackaged) {
    if (pattern->family == font.family) {
      *result = FcResultMatch;
      return new FcPattern{font.family, pattern->bold ? font.bold : font.regular, pattern->bold};
    }
  }
  *result = FcResultNoMatch;
  return nullptr;
}

FcResult FcPatternGetString(FcPattern* pattern, const char* object, int, FcChar8** value) {
  const std::string name = object;
  std::string* field = name == FC_FAMILY ? &pattern->family : name == FC_FILE ? &pattern->file : nullptr;
  if (field == nullptr || field->empty()) return FcResultNoMatch;
  *value = reinterpret_cast<FcChar8*>(field->data());
  return FcResultMatch;
}

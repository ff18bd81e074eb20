// The fontconfig calls of the SDL back end's font chain (platform/sdl/FontChain.cpp), for the
// browser build: the page has no fontconfig, only the font files packaged with it under
// /fonts (scripts/web), which a family and weight name here (platform/web/Fonts.cpp).
#pragma once

using FcChar8 = unsigned char;
using FcBool = int;
constexpr FcBool FcTrue = 1;
enum FcResult { FcResultMatch, FcResultNoMatch };
enum FcMatchKind { FcMatchPattern };
constexpr const char* FC_FAMILY = "family";
constexpr const char* FC_WEIGHT = "weight";
constexpr const char* FC_FILE = "file";
constexpr int FC_WEIGHT_REGULAR = 80;
constexpr int FC_WEIGHT_BOLD = 200;

struct FcPattern;
struct FcConfig;

FcBool FcInit();
void FcFini();
FcPattern* FcPatternCreate();
void FcPatternDestroy(FcPattern* pattern);
FcBool FcPatternAddString(FcPattern* pattern, const char* object, const FcChar8* value);
FcBool FcPatternAddInteger(FcPattern* pattern, const char* object, int value);
FcBool FcConfigSubstitute(FcConfig*, FcPattern*, FcMatchKind);
void FcDefaultSubstitute(FcPattern*);
FcPattern* FcFontMatch(FcConfig*, FcPattern* pattern, FcResult* result);
FcResult FcPatternGetString(FcPattern* pattern, const char* object, int index, FcChar8** value);

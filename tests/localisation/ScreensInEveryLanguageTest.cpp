// Every screen of the gallery in every language, as the desktop renderer draws it at the
// window's default 540 x 960: no text overflows its rectangle (after its own shrinking) and no
// character is missing from the font chain. And no screen is left in English: every worded text
// is bound to a text number, or is put together at run time from the tables' texts.

#include <gtest/gtest.h>

#include <cstdlib>
#include <sstream>

#include "drivers/ScreenGallery.h"
#include "localisation/ChangeLanguageControl.h"
#include "localisation/LanguageManager.h"
#include "platform/assets/AssetsDirectory.h"
#include "platform/headless/HeadlessHost.h"
#include "platform/scene/ScenePath.h"
#include "platform/sdl/Offscreen.h"
#include "platform/sdl/SceneRenderer.h"
#include "platform/services/TestAdvertCard.h"
#include "scenes/ui/Localised.h"

namespace woffin::testing {
namespace {

// Two letters in a row (any script): a text with words, not a number, a price, a range ("31–60")
// or a mark.
bool HasWords(const std::string& text) {
  int run = 0;
  for (std::size_t i = 0; i < text.size(); ++i) {
    const auto c = static_cast<unsigned char>(text[i]);
    // The dashes U+2010 to U+2015 (E2 80 90..95 in UTF-8) are punctuation, not letters.
    if (c == 0xE2 && i + 2 < text.size() && static_cast<unsigned char>(text[i + 1]) == 0x80 &&
        static_cast<unsigned char>(text[i + 2]) >= 0x90 && static_cast<unsigned char>(text[i + 2]) <= 0x95) {
      run = 0;
      i += 2;
      continue;
    }
    const bool letter = std::isalpha(c) || c >= 0x80;  // every byte of another non-ASCII character counts
    run = letter ? run + 1 : 0;
    if (run >= 2) return true;
  }
  return false;
}

// What is left of `text` once every piece of the language's texts and language names (split at
// "{0}") is taken out, longest first.
std::string WithoutTableTexts(std::string text, const LanguageDatabase& database, ELanguage language) {
  std::vector<std::string> pieces;
  auto add = [&](const std::string& value) {
    std::size_t from = 0;
    for (std::size_t at; (at = value.find("{0}", from)) != std::string::npos; from = at + 3)
      pieces.push_back(value.substr(from, at - from));
    pieces.push_back(value.substr(from));
  };
  for (int n = 1; n <= database.CharacterCount(); ++n) add(database.GetCharacter(language, n));
  for (int n = 1; n <= kLanguageCount; ++n) add(database.GetLanguage(language, n));
  std::sort(pieces.begin(), pieces.end(), [](const auto& a, const auto& b) { return a.size() > b.size(); });
  for (const std::string& piece : pieces)
    if (piece.size() > 1)
      for (std::size_t at; (at = text.find(piece)) != std::string::npos;) text.erase(at, piece.size());
  return text;
}

std::string Hex(char32_t c) {
  std::ostringstream out;
  out << "U+" << std::hex << std::uppercase << static_cast<unsigned>(c);
  return out.str();
}

class EveryScreenEveryLanguage : public ::testing::TestWithParam<std::string> {
 protected:
  static void SetUpTestSuite() {
    setenv("SDL_VIDEODRIVER", "dummy", 0);
    renderer_ = new OffscreenRenderer(540, 960, AssetsDirectory() + "/art");
  }
  static void TearDownTestSuite() {
    delete renderer_;
    renderer_ = nullptr;
  }
  void TearDown() override { LanguageManager::runLanguage.reset(); }

  // The screen of this case prepared in each of `languages` in turn, each in a fresh host, then
  // handed to `check`.
  void InEach(const std::vector<ELanguage>& languages, const std::function<void(HeadlessHost&)>& check) {
    for (ELanguage language : languages) {
      SCOPED_TRACE(std::string(LanguageName(language)));
      LanguageManager::runLanguage = language;
      HeadlessHost host;
      PreparedScreen screen;
      std::string error;
      if (!PrepareScreen(host, GetParam(), screen, error)) {
        ADD_FAILURE() << error;
        continue;
      }
      check(host);
    }
  }

  static OffscreenRenderer* renderer_;
};
OffscreenRenderer* EveryScreenEveryLanguage::renderer_ = nullptr;

bool IsTestAdvertSurface(const std::string& root) {
  return root == test_advert::kCardName || root == test_advert::kBannerName || root == test_advert::kRectangleName ||
         root == test_advert::kConsentFormName;
}

TEST_P(EveryScreenEveryLanguage, FitsItsRectanglesWithEveryGlyphInTheFonts) {
  ASSERT_TRUE(renderer_->ok());
  InEach(std::vector<ELanguage>(kLanguages.begin(), kLanguages.end()), [](HeadlessHost& host) {
    int drawn = 0;
    renderer_->scene().SetTextObserver([&](const SceneRenderer::DrawnText& text) {
      ++drawn;
      const std::string where = ScenePathOf(text.text->gameObject()) + " \"" + text.text->text() + "\"";
      EXPECT_TRUE(text.fits) << where << " overflows its rectangle at size " << text.fontSize;
      for (char32_t c : text.missingGlyphs) ADD_FAILURE() << where << ": no font has " << Hex(c);
    });
    renderer_->Render(host.engine());
    renderer_->scene().SetTextObserver(nullptr);
    EXPECT_GT(drawn, 0) << "the screen drew texts";
  });
}

TEST_P(EveryScreenEveryLanguage, LeavesNoWordedTextUnbound) {
  InEach({ELanguage::English, ELanguage::German, ELanguage::Vietnamese}, [](HeadlessHost& host) {
    const ELanguage language = *LanguageManager::runLanguage;
    const ChangeLanguageControl* control = ChangeLanguageControl::Instance.get();
    ASSERT_NE(control, nullptr);
    const LanguageDatabase& database = *LanguageManager::Instance->database;
    for (const auto& root : host.engine().roots()) {
      // The simulated advert network's cards stand in for the network's own content, which comes
      // in the network's words, not the game's.
      if (IsTestAdvertSurface(root->name())) continue;
      for (Text* text : root->GetComponentsInChildren<Text>(true)) {
        if (!HasWords(text->text()) || control->NumberOf(*text) > 0) continue;
        // Not bound: then built at run time from the tables (the level counter, a caption).
        const std::string left = WithoutTableTexts(text->text(), database, language);
        EXPECT_FALSE(HasWords(left)) << ScenePathOf(text->gameObject()) << " \"" << text->text()
                                     << "\" is neither bound to a text number nor made of the tables' texts";
      }
    }
    // The builders' English words are the English table's.
    for (const TextLocalize& entry : control->listTextLocalize) {
      if (entry.listText.empty()) continue;
      EXPECT_EQ(entry.valueEng,
                FormatText(database.GetCharacter(ELanguage::English, entry.id + 1), entry.listText.front().argument))
          << "text " << entry.id + 1;
    }
  });
}

INSTANTIATE_TEST_SUITE_P(Gallery, EveryScreenEveryLanguage, ::testing::ValuesIn(ScreenNames()),
                         [](const auto& info) {
                           std::string name;
                           for (char c : info.param)
                             if (std::isalnum(static_cast<unsigned char>(c))) name += c;
                           return name;
                         });

}  // namespace
}  // namespace woffin::testing

#pragma once
// The scene's text binding: every text widget bound to a text number (a TextLocalize entry per
// number), rewritten in the current language when the control starts and whenever the language
// changes, after the level counter and the level label. One per scene: the newest control is
// `Instance`.
//
// Builders bind through Bind (scenes/ui/Localised.h wraps it for the toolkit's labels and
// buttons); entries are numbered from 0 (entry k shows text k + 1).

#include <string>
#include <vector>

#include "localisation/LanguageDatabase.h"
#include "localisation/LevelCaption.h"
#include "platform/scene/Component.h"
#include "platform/scene/Ref.h"
#include "platform/ui/Text.h"

namespace woffin {

// One widget showing a text; `argument` replaces the text's "{0}" ("Day {0}" on the third day
// card shows "Day 3").
struct LocalizedWidget {
  Ref<Text> text;
  std::string argument;
};

struct TextLocalize {
  int id = 0;            // zero-based: the entry shows text id + 1
  std::string valueEng;  // the English text, kept for authoring
  std::vector<LocalizedWidget> listText;

  // Puts `text` into every widget that still exists.
  void ChangeText(const std::string& text);
};

class ChangeLanguageControl : public Component {
 public:
  static inline Ref<ChangeLanguageControl> Instance;

  const LanguageDatabase* database = nullptr;  // the manager's; set by the scene
  std::string flagLanguage;                    // a picture of the scene; not used by the logic
  std::vector<TextLocalize> listTextLocalize;
  LevelCaptionRef mainMenu;       // its level counter
  LevelCaptionRef inGameOverlay;  // its level label

  void Awake() override;
  void Start() override;

  // Rebuilds the level counter and label, then writes every bound widget in the current
  // language.
  void ChangeLanguage();
  // Authoring: id < 0 makes one empty entry per English text; otherwise appends the entry of
  // text `id` when the list is shorter than `id`, or refreshes its English text.
  void GenerateListText(int id);

  // Binds `text` to text number `number` (from 1), growing the list as GenerateListText does,
  // and shows the text in the current language at once. `valueEng` is the English words the
  // builder wrote (kept on the entry when it has none yet).
  void Bind(Text& text, int number, const std::string& valueEng, std::string argument = "");
  // The entry of text number `number`, or null when nothing is bound to it.
  const TextLocalize* EntryOf(int number) const;
  // The number a widget is bound to, or 0 when it is bound to none.
  int NumberOf(const Text& text) const;
};

}  // namespace woffin

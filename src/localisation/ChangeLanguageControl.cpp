/*
 * Keeps a list of numbered texts with the widgets that show them, and rewrites those widgets when
 * the language changes. Bind grows the list and fills in a widget at once; ChangeLanguage later
 * walks the same list and reads each text from the database. Position k in the list stands for
 * text k + 1, which Bind and EntryOf rely on when they index it.
 */
#include "localisation/ChangeLanguageControl.h"

#include "localisation/LanguageManager.h"

namespace woffin {

namespace {

// Another language's words may be longer than the English ones: a text of several words may
// wrap between them (besides shrinking); a single word only shrinks, never breaks.
void ShowWords(Text& widget, std::string words) {
  widget.SetWrap(words.find(' ') != std::string::npos);
  widget.SetText(std::move(words));
}

}  // namespace

void TextLocalize::ChangeText(const std::string& text) {
  // Each widget fills in its own argument, so one text can show differently on several widgets.
  for (const LocalizedWidget& widget : listText)
    if (Text* t = widget.text.get()) ShowWords(*t, FormatText(text, widget.argument));
}

void ChangeLanguageControl::Awake() { Instance = this; }

void ChangeLanguageControl::Start() { ChangeLanguage(); }

void ChangeLanguageControl::ChangeLanguage() {
  LanguageManager* manager = LanguageManager::Instance.get();
  // Without a manager or a database the captions are left alone too.
  if (manager == nullptr || database == nullptr) return;
  const ELanguage current = manager->shownLanguage();
  if (ILevelCaption* counter = mainMenu.get()) counter->RefreshLevelCaption();
  if (ILevelCaption* label = inGameOverlay.get()) label->RefreshLevelCaption();
  for (TextLocalize& entry : listTextLocalize) entry.ChangeText(database->GetCharacter(current, entry.id + 1));
}

void ChangeLanguageControl::GenerateListText(int id) {
  if (database == nullptr) return;
  if (id < 0) {
    // Starting over also drops every widget bound so far.
    listTextLocalize.clear();
    for (int k = 0; k < database->CharacterCount(); ++k)
      listTextLocalize.push_back({k, database->GetCharacter(ELanguage::English, k + 1), {}});
  } else if (static_cast<int>(listTextLocalize.size()) < id) {
    listTextLocalize.push_back({id - 1, database->GetCharacter(ELanguage::English, id), {}});
  } else if (id > 0) {
    listTextLocalize[static_cast<std::size_t>(id - 1)].valueEng = database->GetCharacter(ELanguage::English, id);
  }
}

void ChangeLanguageControl::Bind(Text& text, int number, const std::string& valueEng, std::string argument) {
  if (number < 1) return;
  // Binding number 3 to a list of one adds entries with ids 1 and 2, then uses index 2. Entries
  // added only to fill the way have no widgets, and EntryOf reports them as null.
  while (static_cast<int>(listTextLocalize.size()) < number) {
    const int id = static_cast<int>(listTextLocalize.size());
    listTextLocalize.push_back({id, "", {}});
  }
  TextLocalize& entry = listTextLocalize[static_cast<std::size_t>(number - 1)];
  if (entry.valueEng.empty()) entry.valueEng = valueEng;
  entry.listText.push_back({&text, std::move(argument)});
  // The argument was moved into the entry just above, so it has to be read back from there.
  ShowWords(text, FormatText(LocalisedText(number), entry.listText.back().argument));
}

const TextLocalize* ChangeLanguageControl::EntryOf(int number) const {
  if (number < 1 || number > static_cast<int>(listTextLocalize.size())) return nullptr;
  const TextLocalize& entry = listTextLocalize[static_cast<std::size_t>(number - 1)];
  // The pointer leads into the vector: a later Bind that grows the list can leave it dangling.
  return entry.listText.empty() ? nullptr : &entry;
}

int ChangeLanguageControl::NumberOf(const Text& text) const {
  for (const TextLocalize& entry : listTextLocalize)
    for (const LocalizedWidget& widget : entry.listText)
      if (widget.text.get() == &text) return entry.id + 1;
  return 0;
}

}  // namespace woffin

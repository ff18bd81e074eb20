/*
 * Reads one JSON file per language, checks them all and builds the language database only if no
 * problem was found. ReadLanguageDatabase goes through the languages in order, lets
 * ReadLanguageFile parse each one into numbered maps, and compares these with the English numbers.
 * Problems are gathered rather than stopping at the first, so one run reports on every file.
 * English must come first, because its texts are the measure for the others.
 */
#include "localisation/LanguageFiles.h"

#include <algorithm>
#include <map>

#include "platform/json/JsonFields.h"
#include "platform/json/TextFile.h"

namespace woffin {

namespace {

constexpr JsonLimits kLanguageFileLimits{.maxBytes = 256 * 1024, .maxDepth = 3, .maxStringBytes = 4096};
constexpr std::string_view kPlaceholder = "{0}";

// Gathers the problems of one file, one per line, each opening with the file and language, as in
// "languages/de.json: German: text 4: missing". An empty text means that nothing was wrong.
class LanguageProblems {
 public:
  LanguageProblems(std::string file, std::string_view language) : prefix_(std::move(file) + ": " + std::string(language) + ": ") {}
  void Add(const std::string& what) {
    if (!text_.empty()) text_ += "\n";
    text_ += prefix_ + what;
  }
  const std::string& text() const { return text_; }

 private:
  std::string prefix_;
  std::string text_;
};

// "12" is text number 12; "012", "-1", "x" and "" are not numbers.
std::optional<int> TextNumber(const std::string& key) {
  // At most six digits keeps the value within 999999, so stoi cannot overflow. Refusing a leading
  // zero gives each number a single spelling and rules out 0 itself.
  if (key.empty() || key.size() > 6 || key.front() == '0') return std::nullopt;
  if (!std::all_of(key.begin(), key.end(), [](char c) { return c >= '0' && c <= '9'; })) return std::nullopt;
  return std::stoi(key);
}

// The numbered strings of one member ("names" or "texts"), by number.
std::map<int, std::string> ReadNumbered(const OrderedJson& root, const char* member, const char* what,
                                        LanguageProblems& problems) {
  std::map<int, std::string> out;
  const OrderedJson* table = FindMember(root, member);
  if (table == nullptr || !table->is_object()) {
    problems.Add(std::string(member) + ": " + (table == nullptr ? "missing" : "not an object"));
    return out;
  }
  // A bad entry is reported and left out while the rest are still read. It may therefore be
  // reported a second time as missing when the tables are compared.
  for (const auto& entry : table->items()) {
    const std::optional<int> number = TextNumber(entry.key());
    if (!number) {
      problems.Add(std::string(what) + " \"" + entry.key() + "\": not a text number");
      continue;
    }
    const std::string label = std::string(what) + " " + std::to_string(*number);
    std::string value;
    const FieldStatus status = ReadString(&entry.value(), value);
    // Tested before the value's own faults; the first accepted value stays in the map.
    if (out.count(*number) != 0) problems.Add(label + ": repeated");
    else if (status != FieldStatus::Ok) problems.Add(label + ": " + std::string(DescribeFieldStatus(status)));
    else if (value.empty()) problems.Add(label + ": empty");
    else out.emplace(*number, std::move(value));
  }
  return out;
}

// The list is read by position, not by number. The map yields its numbers in ascending order, so
// 1, 2, 3 land at indexes 0, 1, 2, but a gap would shift every later text. The checks must have
// passed before this is called.
ListLanguage ToList(ELanguage language, const std::map<int, std::string>& values) {
  ListLanguage list;
  list.language = language;
  for (const auto& [number, value] : values) list.listValue.push_back({number, value});
  return list;
}

struct LanguageFile {
  std::map<int, std::string> names;
  std::map<int, std::string> texts;
};

// Gives nothing only when the file cannot be read or is not a JSON object, and adds a problem in
// both cases. Other faults are added to `problems` while the tables are still returned, so that
// the later checks can run on them.
std::optional<LanguageFile> ReadLanguageFile(const std::string& path, ELanguage language, LanguageProblems& problems) {
  const TextFile file = ReadTextFile(path, kLanguageFileLimits.maxBytes);
  if (!file.ok()) {
    problems.Add(file.error);
    return std::nullopt;
  }
  const JsonReadResult root = ReadJson(file.text, kLanguageFileLimits);
  if (!root.ok() || !root.value.is_object()) {
    problems.Add(root.ok() ? "the text is not a JSON object" : root.error->Describe());
    return std::nullopt;
  }
  for (const auto& member : root.value.items())
    if (member.key() != "language" && member.key() != "names" && member.key() != "texts")
      problems.Add(member.key() + ": unknown member");
  std::string named;
  const FieldStatus status = ReadString(FindMember(root.value, "language"), named);
  if (status != FieldStatus::Ok) problems.Add("language: " + std::string(DescribeFieldStatus(status)));
  else if (named != LanguageName(language))
    problems.Add("language: \"" + named + "\", the file holds " + std::string(LanguageName(language)));
  LanguageFile out;
  out.names = ReadNumbered(root.value, "names", "language name", problems);
  out.texts = ReadNumbered(root.value, "texts", "text", problems);
  return out;
}

bool HasPlaceholder(const std::string& text) { return text.find(kPlaceholder) != std::string::npos; }

// Checks one language's tables against the numbers of the English texts.
void CheckAgainstEnglish(const LanguageFile& file, const std::map<int, std::string>& english, LanguageProblems& problems) {
  for (int n = 1; n <= kLanguageCount; ++n)
    if (file.names.count(n) == 0) problems.Add("language name " + std::to_string(n) + ": missing");
  for (const auto& [number, value] : file.names)
    if (number > kLanguageCount) problems.Add("language name " + std::to_string(number) + ": there are six languages");
  for (const auto& [number, englishText] : english) {
    const auto found = file.texts.find(number);
    if (found == file.texts.end()) problems.Add("text " + std::to_string(number) + ": missing");
    else if (HasPlaceholder(found->second) != HasPlaceholder(englishText))
      problems.Add("text " + std::to_string(number) + ": " +
                   (HasPlaceholder(englishText) ? "lacks the {0} of the English text" : "has a {0} the English text lacks"));
  }
  for (const auto& [number, value] : file.texts)
    if (english.count(number) == 0) problems.Add("text " + std::to_string(number) + ": not in the English table");
}

}  // namespace

std::string LanguagesDirectory(const std::string& assetsDir) { return assetsDir + "/languages"; }

std::optional<LanguageDatabase> ReadLanguageDatabase(const std::string& directory, std::string& error) {
  std::string all;
  std::vector<std::optional<LanguageFile>> files;
  std::map<int, std::string> english;
  for (ELanguage language : kLanguages) {
    const std::string path = directory + "/" + std::string(LanguageCode(language)) + ".json";
    LanguageProblems problems(path, LanguageName(language));
    std::optional<LanguageFile> file = ReadLanguageFile(path, language, problems);
    if (file && language == ELanguage::English) {
      english = file->texts;
      // English is the reference: its numbers run from 1 without a gap.
      int expected = 1;
      // With texts 1, 2 and 5, `expected` is 3 on reaching 5, so 3 and 4 are reported and it moves
      // on to 6.
      for (const auto& [number, value] : english) {
        for (; expected < number; ++expected) problems.Add("text " + std::to_string(expected) + ": missing");
        expected = number + 1;
      }
      if (english.empty()) problems.Add("texts: holds no text");
    }
    // Skipped when there are no English texts, which would otherwise make every text of the other
    // languages look superfluous. English is checked against itself as well, which covers its
    // language names.
    if (file && !english.empty()) CheckAgainstEnglish(*file, english, problems);
    if (!problems.text().empty()) all += (all.empty() ? "" : "\n") + problems.text();
    files.push_back(std::move(file));
  }
  // A single problem in one file rejects the whole database; `error` is written only here.
  if (!all.empty()) {
    error = all;
    return std::nullopt;
  }
  LanguageDatabase database;
  for (std::size_t i = 0; i < files.size(); ++i) {
    // Each file holds a value at this point, since a file that gave none also left a problem and
    // ended the function above. Pushing in the order of kLanguages makes the list index equal the
    // language's value.
    database.listLanguage.push_back(ToList(kLanguages[i], files[i]->names));
    database.listCharacter.push_back(ToList(kLanguages[i], files[i]->texts));
  }
  return database;
}

}  // namespace woffin

#include "platform/stores/StoreFile.h"

#include "platform/log/Log.h"
#include "platform/stores/AtomicFile.h"
#include "platform/stores/OrderedJson.h"

namespace woffin {

namespace {

void MoveAside(const std::filesystem::path& path, std::string_view storeName, std::string_view reason) {
  std::string error;
  const std::string what = std::string(storeName) + " " + path.string() + " " + std::string(reason);
  if (const auto kept = MoveFileAside(path, error))
    Log::Error(what + "; kept as " + kept->string() + ", starting empty");
  else
    Log::Error(what + "; " + error + "; starting empty");
}

}  // namespace

StoreFileContent OpenStoreFile(const std::filesystem::path& path, std::string_view storeName) {
  RemoveStaleTemporaries(path);
  StoreFileContent content{nlohmann::ordered_json::object(), {}};
  std::string error;
  switch (ReadFileText(path, content.text, error)) {
    case ReadStatus::Missing: return content;
    case ReadStatus::Failed:
      MoveAside(path, storeName, "cannot be read (" + error + ")");
      return content;
    case ReadStatus::Read: break;
  }
  auto parsed = ParseOrderedJson(content.text);
  if (parsed.is_discarded() || !parsed.is_object()) {
    MoveAside(path, storeName, "is not a JSON object");
    return content;
  }
  content.root = std::move(parsed);
  content.stillOnDisk = true;
  return content;
}

void KeepPartlyUnreadableFile(const std::filesystem::path& path, std::string_view storeName, std::string_view text) {
  std::string error;
  const std::string what = std::string(storeName) + " " + path.string() + " held entries that cannot be read";
  if (const auto kept = KeepTextAside(path, {}, text, error))
    Log::Error(what + "; they are left out, the file as it was is kept as " + kept->string());
  else
    Log::Error(what + "; they are left out; " + error);
}

StoreFileWriter::StoreFileWriter(std::filesystem::path path, std::string storeName)
    : path_(std::move(path)), storeName_(std::move(storeName)) {}

bool StoreFileWriter::Write(std::string text) {
  if (lastWriteSucceeded_ && onDisk_ == text) return true;
  std::string error;
  lastWriteSucceeded_ = WriteFileAtomically(path_, text, error);
  if (lastWriteSucceeded_)
    onDisk_ = std::move(text);
  else
    Log::Error(storeName_ + " not saved: " + error);
  return lastWriteSucceeded_;
}

}  // namespace woffin

// The save-file store file (DIR/savefile.json) as the game opens it: the store reads it and a
// value is saved. Beyond crashes and hangs this fails when a refusal names no file, or when an
// entry of the file is dropped while the file is neither kept in place nor kept aside.

#include <cstddef>
#include <cstdint>
#include <string>

#include "FuzzCheck.h"
#include "platform/json/JsonReader.h"
#include "platform/stores/FileSaveFileStore.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  using namespace woffin;
  const std::string input(reinterpret_cast<const char*>(data), size);
  fuzz::ScratchFolder folder;
  const auto path = folder.path() / kSaveFileName;
  fuzz::WriteFile(path, input);

  bool savesToDisk = true;
  {
    fuzz::RefusalsNameTheirSubject refusals({path.string(), "save file: \""});
    FileSaveFileStore store(path);
    // Reads of every kind, as the features do.
    (void)store.LoadInt("first_init");
    (void)store.LoadLong("lasttimeFinish");
    (void)store.LoadDateTime("lastReceiveDailyBonusTime");
    (void)store.LoadFloat("Rate");
    store.SaveInt("fuzz_written", 1);
    store.Flush();
    savesToDisk = store.savesToDisk();
  }

  const std::string after = fuzz::ReadFile(path);
  if (!savesToDisk) {
    fuzz::Check(after == input, "a store running in memory changed its file");
    return 0;
  }
  if (fuzz::KeptAside(folder.path(), "savefile.json.corrupt-", input)) return 0;
  // Nothing kept aside: the file was read whole, so every entry (the last of each name) is in
  // the new file with its value.
  const auto before = ReadJson(input);
  fuzz::Check(before.ok() && before.value.is_object(), "an unreadable save file was replaced without a copy");
  const auto now = ReadJson(after);
  fuzz::Check(now.ok() && now.value.is_object(), "the save file written does not read back");
  for (const auto& [key, entry] : before.value.items()) {
    if (key == "fuzz_written") continue;
    const OrderedJson* last = nullptr;
    for (const auto& [name, value] : before.value.get_ref<const OrderedJson::object_t&>())
      if (name == key) last = &value;
    const auto kept = now.value.find(key);
    fuzz::Check(kept != now.value.end() && *kept == *last, "entry \"" + key + "\" was dropped without a copy");
  }
  return 0;
}

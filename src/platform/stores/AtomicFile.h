#pragma once
// File operations of the stores: whole-file reads, atomic replacement, and keeping unusable
// text aside instead of throwing it away.

#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

namespace woffin {

// Replaces the file at `path` with `content` so that a reader, or a process killed at any
// instant, sees the old file or the new one and never a mix: the text goes into a temporary
// file in the same folder (mode 0600), is flushed to the disk, renamed over the old file, and
// the folder entry is flushed too. On failure the old file is untouched and `error` says why.
bool WriteFileAtomically(const std::filesystem::path& path, std::string_view content, std::string& error);

// Removes the temporary files that a writer killed before its rename left beside `path`.
void RemoveStaleTemporaries(const std::filesystem::path& path);

// The name under which unusable text from `path` is kept: `<file>.corrupt-<UTC stamp>`, or
// `<file>.<label>.corrupt-<UTC stamp>` for a part of it, with a counter added when taken.
// The label is reduced to letters, digits, '-' and '_'.
std::filesystem::path UnreadableCopyPath(const std::filesystem::path& path, std::string_view label = {});

// Moves the file at `path` aside to UnreadableCopyPath(path); returns where it went.
std::optional<std::filesystem::path> MoveFileAside(const std::filesystem::path& path, std::string& error);

// Writes `text` beside `path` under UnreadableCopyPath(path, label); returns where it went.
std::optional<std::filesystem::path> KeepTextAside(const std::filesystem::path& path, std::string_view label,
                                                   std::string_view text, std::string& error);

}  // namespace woffin

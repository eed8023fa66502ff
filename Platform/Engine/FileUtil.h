#pragma once

#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

namespace Platform::Engine {

// The cap on a file read whole when the caller names none: far above any file of the game's own.
inline constexpr std::uintmax_t DefaultMaxFileBytes = std::uintmax_t{64} << 20;

// The whole file as bytes; nullopt when it cannot be read or holds more than maxBytes. `error`, when given,
// receives the reason ("cannot be read", or the size against the cap).
std::optional<std::string> ReadFile(const std::filesystem::path& path, std::uintmax_t maxBytes = DefaultMaxFileBytes,
                                    std::string* error = nullptr);

// Files only the player may read (the save, the preferences with the login credential): owner read-write.
inline constexpr unsigned PrivateFileMode = 0600;
inline constexpr unsigned SharedFileMode = 0644;

// The app's own folders (its data folder, the save's): the owner's alone.
inline constexpr unsigned PrivateFolderMode = 0700;

// Makes the folder and those missing above it, each one made here of PrivateFolderMode whatever the umask;
// folders already there keep their mode. False when the path cannot be a folder.
bool CreatePrivateFolders(const std::filesystem::path& folder);

// Writes through a temporary file beside the target, flushed to disk and renamed over it, so that the target
// is always either the old or the new content. Creates missing folders as CreatePrivateFolders does. The
// temporary file is made anew (a link planted in its place is never followed) and gets `mode`, whatever the
// umask. False on any failure, with the old file left as it was.
bool WriteFileAtomic(const std::filesystem::path& path, std::string_view content, unsigned mode = SharedFileMode);

} // namespace Platform::Engine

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

// Writes through a temporary file beside the target, flushed to disk and renamed over it, so that the target
// is always either the old or the new content. Creates missing folders. The new file gets `mode`, whatever
// the umask. False on any failure, with the old file left as it was.
bool WriteFileAtomic(const std::filesystem::path& path, std::string_view content, unsigned mode = SharedFileMode);

} // namespace Platform::Engine

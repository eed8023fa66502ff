#pragma once

#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

namespace Platform::Engine {

// The whole file as bytes; nullopt when it cannot be read.
std::optional<std::string> ReadFile(const std::filesystem::path& path);

// Writes through a temporary file beside the target, flushed to disk and renamed over it, so that the target
// is always either the old or the new content. Creates missing folders. False on any failure, with the old
// file left as it was.
bool WriteFileAtomic(const std::filesystem::path& path, std::string_view content);

} // namespace Platform::Engine

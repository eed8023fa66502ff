#pragma once

#include <filesystem>
#include <string>
#include <string_view>

namespace Platform::Testing {

// A fresh, empty folder of its own under the system's temporary folder, removed with everything in it when
// the object goes. Unique across processes, so tests may run in parallel.
class TemporaryFolder {
public:
    explicit TemporaryFolder(std::string_view prefix = "brovan");
    TemporaryFolder(const TemporaryFolder&) = delete;
    TemporaryFolder& operator=(const TemporaryFolder&) = delete;
    ~TemporaryFolder();

    const std::filesystem::path& path() const { return folder; }
    std::filesystem::path operator/(std::string_view name) const { return folder / name; }

    // Writes a file in the folder, bytes as given; returns its path.
    std::filesystem::path Write(std::string_view name, std::string_view content) const;

private:
    std::filesystem::path folder;
};

} // namespace Platform::Testing

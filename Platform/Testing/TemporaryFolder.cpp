/*
 * Makes the folder with mkdtemp and deletes the whole tree on destruction.
 */
#include "Platform/Testing/TemporaryFolder.h"

#include <fstream>
#include <stdexcept>

#include <stdlib.h>

namespace Platform::Testing {

TemporaryFolder::TemporaryFolder(std::string_view prefix) {
    std::string pattern = (std::filesystem::temp_directory_path() / (std::string(prefix) + "_XXXXXX")).string();
    // mkdtemp replaces the X's in place, so `pattern` then holds the real path.
    if (mkdtemp(pattern.data()) == nullptr) throw std::runtime_error("cannot make a temporary folder");
    folder = pattern;
}

TemporaryFolder::~TemporaryFolder() {
    // The error_code overload reports failures here instead of throwing from a destructor.
    std::error_code ignored;
    std::filesystem::remove_all(folder, ignored);
}

std::filesystem::path TemporaryFolder::Write(std::string_view name, std::string_view content) const {
    const auto file = folder / name;
    std::ofstream(file, std::ios::binary).write(content.data(), static_cast<std::streamsize>(content.size()));
    return file;
}

} // namespace Platform::Testing

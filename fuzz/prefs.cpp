// Arbitrary bytes as the preferences file, beside a good last copy. Whatever the bytes, the store opens
// without crashing, either with the file's values or restored from the copy, and writes a file it reads back.
#include "Platform/Engine/Preferences.h"

#include <unistd.h>

#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    static const std::filesystem::path folder =
        std::filesystem::temp_directory_path() / ("brovan-fuzz-prefs-" + std::to_string(::getpid()));
    std::filesystem::remove_all(folder);
    std::filesystem::create_directories(folder);
    const std::filesystem::path file = folder / "prefs.json";
    std::ofstream(file.string() + ".bak") << R"({"lpid": "10042"})";
    std::ofstream(file, std::ios::binary)
        .write(reinterpret_cast<const char*>(data), static_cast<std::streamsize>(size));

    Platform::Engine::Preferences prefs(file);
    if (prefs.Damaged()) std::abort(); // the copy is good
    if (prefs.Restored() && prefs.GetString("lpid") != "10042") std::abort();
    (void)prefs.GetInt("lpid");
    (void)prefs.GetFloat("lpid");
    prefs.SetInt("n", 1);
    Platform::Engine::Preferences again(file);
    if (again.Restored() || again.Damaged() || again.GetInt("n") != 1) std::abort();
    return 0;
}

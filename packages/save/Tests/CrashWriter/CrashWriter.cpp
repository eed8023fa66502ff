// Saves CrashWriterSave(n) for n = first, first + 1, ... through the storage layer until it is killed, and
// prints "saved n" after each, so that the killer knows what the file holds at least.
// Arguments: the save file's path, the first n.

#include "packages/save/Tests/CrashWriter/CrashWriterSaves.h"
#include "Platform/Engine/Preferences.h"

#include <cstdio>
#include <cstdlib>
#include <filesystem>

int main(int argc, char** argv) {
    using namespace Tamsel::Save;
    if (argc != 3) {
        std::fprintf(stderr, "usage: %s SAVE_FILE FIRST\n", argv[0]);
        return 2;
    }
    const std::string path = argv[1];
    const long first = std::strtol(argv[2], nullptr, 10);
    Tests::LocalOnlyStorage storage;
    Platform::Engine::Preferences preferences(std::filesystem::path(path).parent_path() / "prefs.json");
    auto controller =
        std::make_shared<SaveController>(std::make_unique<AESDataEncoder>(Tests::CrashPassPhrase, Tests::CrashSalt),
                                         storage, storage, storage, preferences, 120);
    std::printf("writing\n");
    std::fflush(stdout);
    for (long n = first;; ++n) {
        controller->Save(Tests::CrashWriterSave(n), path, "Save", false);
        if (!storage.error.empty()) {
            std::fprintf(stderr, "%s\n", storage.error.c_str());
            return 1;
        }
        std::printf("saved %ld\n", n);
        std::fflush(stdout);
    }
}

#pragma once

#include "Platform/Fields/Fields.h"

#include <filesystem>
#include <optional>
#include <string>

namespace Tamsel::Save {

// Where and how often the save goes (Data/Settings/SaveSettings.json). The cipher's pass phrase and salt are
// not here: they come from the secrets file.
struct SaveSettings {
    // Seconds that must pass (strictly more) between two remote copies of unforced saves.
    int minSecondsBetweenRemoteSaves = 120;
    // Joined to the app's persistent-data folder as it is, so it starts with "/".
    std::string localSaveFilePath = "/Save/LocalSave.json";
    // The save's name on the server and in the bucket.
    std::string remoteSaveFilePath = "Save";

    static void DescribeFields(Platform::Fields::Fields<SaveSettings>& f) {
        f("minSecondsBetweenRemoteSaves", &SaveSettings::minSecondsBetweenRemoteSaves).Min(0);
        f("localSaveFilePath", &SaveSettings::localSaveFilePath).NotEmpty();
        f("remoteSaveFilePath", &SaveSettings::remoteSaveFilePath).NotEmpty();
        f.Check([](const SaveSettings& s) { return LocalPathFault(s.localSaveFilePath); });
    }

    // Why a local save path is refused, or nullopt: it starts with "/" and stays inside the data folder.
    static std::optional<std::string> LocalPathFault(const std::string& path) {
        if (!path.starts_with("/")) return "localSaveFilePath starts with \"/\"";
        for (const auto& part : std::filesystem::path(path))
            if (part == "..") return "localSaveFilePath has no \"..\" (it stays in the data folder)";
        return std::nullopt;
    }
};

} // namespace Tamsel::Save

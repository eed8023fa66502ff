// Arbitrary text as a settings file (the save's settings, whose path rules keep the save in the data
// folder): it reads or is refused with a message; what reads keeps its path inside the folder.
#include "packages/savecore/Runtime/Primary/SaveSettings.h"
#include "Platform/Settings/SettingsFile.h"

#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string>
#include <string_view>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    std::string error;
    const std::string_view text(reinterpret_cast<const char*>(data), size);
    const auto settings = Platform::Settings::SettingsFile::Parse<Tamsel::Save::SaveSettings>(text, "fuzz", error);
    if (!settings && error.empty()) std::abort();
    if (settings && Tamsel::Save::SaveSettings::LocalPathFault(settings->localSaveFilePath)) std::abort();
    return 0;
}

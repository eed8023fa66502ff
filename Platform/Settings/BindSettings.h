#pragma once

#include "Platform/DI/DiContainer.h"
#include "Platform/Settings/SettingsFile.h"

#include <memory>
#include <optional>
#include <string>
#include <string_view>

namespace Platform::Settings {

// Binds the record of Data/Settings/<name>.json as one instance that the container owns. A refused file is a
// composition fault: ResolveError with the file's message, so that the context naming the installer is not built.
template <class T>
void BindSettings(DI::DiContainer& container, std::string_view name) {
    std::string error;
    std::optional<T> read = SettingsFile::Load<T>(name, error);
    if (!read) throw DI::ResolveError(error);
    container.Bind<T>()
        .FromMethod([value = std::move(*read)](DI::DiContainer&) { return std::make_unique<T>(value); })
        .AsSingle();
}

} // namespace Platform::Settings

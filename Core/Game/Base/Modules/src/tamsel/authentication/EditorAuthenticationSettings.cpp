/*
 * Loads the debug settings of the editor's sign-in, testing the build type first so that other
 * builds do not even look for the file.
 */
#include "Core/Game/Base/Modules/src/tamsel/authentication/EditorAuthenticationSettings.h"

#include "Platform/Engine/Application.h"
#include "Platform/Settings/SettingsFile.h"

namespace tamsel::authentication {

EditorAuthenticationSettings EditorAuthenticationSettings::Load() {
    if (!Platform::Engine::Application::isDevelopmentBuild()) return {};
    return Platform::Settings::SettingsFile::Load<EditorAuthenticationSettings>(FileName).value_or(
        EditorAuthenticationSettings{});
}

} // namespace tamsel::authentication

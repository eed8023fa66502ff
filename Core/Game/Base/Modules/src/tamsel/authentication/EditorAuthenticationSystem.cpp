/*
 * Imitates a platform sign-in without any service: the settings decide the outcome, and the
 * callback runs before Authenticate returns.
 */
#include "Core/Game/Base/Modules/src/tamsel/authentication/EditorAuthenticationSystem.h"

#include "Platform/Engine/Application.h"

namespace tamsel::authentication {

EditorAuthenticationSystem::EditorAuthenticationSystem()
    : EditorAuthenticationSystem(EditorAuthenticationSettings::Load()) {}

EditorAuthenticationSystem::EditorAuthenticationSystem(const EditorAuthenticationSettings& settings) {
    // Tested here as well as in Load, because a caller can pass settings it filled itself.
    if (!Platform::Engine::Application::isDevelopmentBuild()) return;
    _forceEditorSocial = settings._forceEditorSocial;
    _forcedEditorSocialUserId = settings._forcedEditorSocialUserId;
}

void EditorAuthenticationSystem::Authenticate(SucceedCallback onSucceed, ErrorCallback onError) {
    if (!_forceEditorSocial) {
        if (onError) onError("Force user social is false, so authentication error");
        return;
    }
    // Set before the callback, so code run by onSucceed already finds the player signed in.
    _authenticated = true;
    if (onSucceed) onSucceed(_forcedEditorSocialUserId);
}

std::optional<std::string> EditorAuthenticationSystem::GetUserId() const {
    if (!IsAuthenticated()) return std::nullopt;
    return _forcedEditorSocialUserId;
}

} // namespace tamsel::authentication

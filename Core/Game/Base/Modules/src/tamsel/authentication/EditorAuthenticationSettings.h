#pragma once

#include "Platform/Fields/Fields.h"

#include <string>

namespace tamsel::authentication {

// Debug settings of the editor's sign-in, Data/Settings/EditorAuthenticationSettings.json: whether it pretends
// a platform account is signed in, and that account's id. Read only in development builds; every other build
// keeps these defaults, so no platform id is built into it.
struct EditorAuthenticationSettings {
    static constexpr const char* FileName = "EditorAuthenticationSettings";

    bool _forceEditorSocial = false;
    std::string _forcedEditorSocialUserId;

    static void DescribeFields(Platform::Fields::Fields<EditorAuthenticationSettings>& f) {
        f("_forceEditorSocial", &EditorAuthenticationSettings::_forceEditorSocial);
        f("_forcedEditorSocialUserId", &EditorAuthenticationSettings::_forcedEditorSocialUserId);
    }

    // The file in a development build (the defaults when it is refused, logged); the defaults in any other.
    static EditorAuthenticationSettings Load();
};

} // namespace tamsel::authentication

#pragma once

#include "Core/Game/Base/Modules/src/tamsel/authentication/EditorAuthenticationSettings.h"
#include "Core/Game/Base/Modules/src/tamsel/authentication/IAuthenticationSystem.h"

namespace tamsel::authentication {

// The sign-in of the editor and of desktop debugging: it succeeds exactly when its settings force a platform
// account, with that account's id, and fails otherwise. Outside development builds it is never forced.
class EditorAuthenticationSystem final : public IAuthenticationSystem {
public:
    // The settings file's values (EditorAuthenticationSettings::Load).
    EditorAuthenticationSystem();
    explicit EditorAuthenticationSystem(const EditorAuthenticationSettings& settings);

    bool _forceEditorSocial = false;
    std::string _forcedEditorSocialUserId;
    bool _authenticated = false;

    std::string SocialNetworkName() const override { return "Editor"; }
    void Authenticate(SucceedCallback onSucceed, ErrorCallback onError) override;
    bool IsAuthenticated() const override { return _forceEditorSocial && _authenticated; }
    std::optional<std::string> GetUserId() const override;
    void SignOff() override { _authenticated = false; }
};

} // namespace tamsel::authentication

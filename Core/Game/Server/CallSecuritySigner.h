#pragma once

#include "Core/Game/Server/ISecuritySigner.h"

#include <functional>
#include <string>
#include <string_view>

namespace Platform::DI {
class DiContainer;
}

namespace Tamsel::Core {

class CoreServerSettings;

// The request signature: MD5 of the UTF-8 text immediately followed by the deciphered signing secret, as
// 32 lower-case hexadecimal digits. With an empty secret it covers the text alone.
class CallSecuritySigner : public ISecuritySigner {
public:
    // Gives the deciphered signing secret, asked on every signature so that the holder can decipher it on
    // first use and keep it.
    using SecretSource = std::function<const std::string&()>;

    explicit CallSecuritySigner(SecretSource serverHash);
    // With the server settings' serverHash.
    explicit CallSecuritySigner(CoreServerSettings& serverSettings);
    explicit CallSecuritySigner(Platform::DI::DiContainer& container);

    std::string Sign(std::string_view text) const override;
    bool Check(std::string_view text, std::string_view sign) const override;
    std::string Md5(std::string_view text) const override;

private:
    SecretSource serverHash;
};

} // namespace Tamsel::Core

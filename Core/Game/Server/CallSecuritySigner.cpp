/*
 * Makes and checks hexadecimal MD5 signatures, asking the secret source anew for each one. The
 * constructors taking a container or the settings both end in a source that reads the settings,
 * and Check signs the text again to compare.
 */
#include "Core/Game/Server/CallSecuritySigner.h"

#include "Core/Game/Server/CoreServerSettings.h"
#include "Platform/Crypto/Digest.h"
#include "Platform/Crypto/Hex.h"
#include "Platform/DI/DiContainer.h"

#include <utility>

namespace Tamsel::Core {

namespace Crypto = Platform::Crypto;

CallSecuritySigner::CallSecuritySigner(SecretSource serverHash) : serverHash(std::move(serverHash)) {}

// The lambda holds a reference, so the settings must outlive this signer and its copies.
CallSecuritySigner::CallSecuritySigner(CoreServerSettings& serverSettings)
    : serverHash([&serverSettings]() -> const std::string& { return serverSettings.serverHash(); }) {}

CallSecuritySigner::CallSecuritySigner(Platform::DI::DiContainer& container)
    : CallSecuritySigner(container.Resolve<CoreServerSettings>()) {}

std::string CallSecuritySigner::Sign(std::string_view text) const {
    // A named string on both sides of the conditional lets `secret` bind by reference without
    // copying the secret.
    static const std::string noSecret;
    const std::string& secret = serverHash ? serverHash() : noSecret;
    return Crypto::Hex::Encode(Crypto::Digest::Md5(Crypto::AsBytes(text), Crypto::AsBytes(secret)));
}

bool CallSecuritySigner::Check(std::string_view text, std::string_view sign) const {
    // In constant time: a signature check must not tell how many leading digits were right.
    return Crypto::ConstantTimeEquals(Crypto::AsBytes(Sign(text)), Crypto::AsBytes(sign));
}

// Takes no secret, so it equals Sign only when the secret is empty.
std::string CallSecuritySigner::Md5(std::string_view text) const {
    return Crypto::Hex::Encode(Crypto::Digest::Md5(Crypto::AsBytes(text)));
}

} // namespace Tamsel::Core

/*
 * Derives a key and IV from a pass phrase and salt once, in the constructor, and uses them to
 * encrypt and decrypt whole texts. A failed derivation is not thrown but leaves the key material
 * empty, and both directions then return nullopt.
 */
#include "packages/save/Runtime/Secondary/AESDataEncoder.h"

#include "Platform/Crypto/Aes256Cbc.h"
#include "Platform/Crypto/Digest.h"
#include "Platform/Crypto/Pbkdf2.h"

#include <algorithm>

namespace Tamsel::Save {

namespace Crypto = Platform::Crypto;

AESDataEncoder::AESDataEncoder(std::string_view passPhrase, std::string_view salt)
    : keyMaterial(DeriveKey(passPhrase, salt)) {}

AESDataEncoder::~AESDataEncoder() {
    if (keyMaterial) Crypto::SecureErase(&*keyMaterial, sizeof(KeyMaterial));
}

std::optional<AESDataEncoder::KeyMaterial> AESDataEncoder::DeriveKey(std::string_view passPhrase,
                                                                     std::string_view salt) {
    auto password = Crypto::Digest::Sha256(Crypto::AsBytes(passPhrase));
    // The 48 bytes are cut below into 32 for the key and 16 for the IV, so this length must change
    // with either array.
    auto derived = Crypto::Pbkdf2::HmacSha1(password, Crypto::AsBytes(salt), Iterations, 48);
    // Erased before the result is checked, so the hashed pass phrase is cleared on the failure
    // path too.
    Crypto::SecureErase(password.data(), password.size());
    if (!derived) return std::nullopt;
    KeyMaterial material;
    std::copy_n(derived->begin(), 32, material.key.begin());
    std::copy_n(derived->begin() + 32, 16, material.iv.begin());
    Crypto::SecureErase(derived->data(), derived->size());
    return material;
}

std::optional<Crypto::Bytes> AESDataEncoder::EncodeData(std::string_view text) const {
    if (!keyMaterial) return std::nullopt;
    return Crypto::Aes256Cbc::Encrypt(keyMaterial->key, keyMaterial->iv, Crypto::AsBytes(text));
}

std::optional<std::string> AESDataEncoder::DecodeData(Crypto::ByteView bytes) const {
    if (!keyMaterial) return std::nullopt;
    auto plain = Crypto::Aes256Cbc::Decrypt(keyMaterial->key, keyMaterial->iv, bytes);
    if (!plain) return std::nullopt;
    return Crypto::ToString(*plain);
}

} // namespace Tamsel::Save

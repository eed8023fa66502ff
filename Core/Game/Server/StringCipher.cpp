/*
 * Converts between plain text and a Base64 text that carries its own salt and IV. Both directions
 * get their cipher from MakeCipher, which derives the key from the pass phrase and that salt.
 * Decrypt cuts the decoded bytes at the offsets where Encrypt joins them, so the two must change
 * together.
 */
#include "Core/Game/Server/StringCipher.h"

#include "Platform/Crypto/Base64.h"
#include "Platform/Crypto/Pbkdf2.h"
#include "Platform/Crypto/Rijndael256.h"
#include "Platform/Crypto/SecureRandom.h"

namespace Tamsel::Core {

namespace Crypto = Platform::Crypto;

namespace {

std::optional<Crypto::Rijndael256> MakeCipher(std::string_view passPhrase, Crypto::ByteView salt) {
    auto key = Crypto::Pbkdf2::HmacSha1(Crypto::AsBytes(passPhrase), salt, StringCipher::Iterations,
                                        Crypto::Rijndael256::KeySize);
    if (!key) return std::nullopt;
    auto cipher = Crypto::Rijndael256::Create(*key);
    // The derived key is wiped as soon as Create has returned, whether or not that gave a cipher.
    Crypto::SecureErase(key->data(), key->size());
    return cipher;
}

} // namespace

std::optional<std::string> StringCipher::Decrypt(std::string_view cipherText, std::string_view passPhrase) {
    auto bytes = Crypto::Base64::Decode(cipherText);
    // The least length is 32 + 32 + 32 = 96 bytes, since padding gives even an empty text one
    // block. The check also keeps the slices below in range.
    if (!bytes || bytes->size() < SaltSize + IvSize + Crypto::Rijndael256::BlockSize) return std::nullopt;
    const Crypto::ByteView all(*bytes);
    auto cipher = MakeCipher(passPhrase, all.first(SaltSize));
    if (!cipher) return std::nullopt;
    auto plain = cipher->DecryptCbc(all.subspan(SaltSize, IvSize), all.subspan(SaltSize + IvSize));
    if (!plain) return std::nullopt;
    std::string text = Crypto::ToString(*plain);
    // This wipes the byte buffer; the returned string still holds the plain text and is the
    // caller's to look after.
    Crypto::SecureErase(plain->data(), plain->size());
    return text;
}

std::optional<std::string> StringCipher::Encrypt(std::string_view plainText, std::string_view passPhrase) {
    auto salt = Crypto::SecureRandom::Generate(SaltSize);
    auto iv = Crypto::SecureRandom::Generate(IvSize);
    if (!salt || !iv) return std::nullopt;
    auto cipher = MakeCipher(passPhrase, *salt);
    if (!cipher) return std::nullopt;
    auto sealed = cipher->EncryptCbc(*iv, Crypto::AsBytes(plainText));
    if (!sealed) return std::nullopt;
    // The salt can be moved out here because the key derivation has already used it.
    Crypto::Bytes joined = std::move(*salt);
    joined.insert(joined.end(), iv->begin(), iv->end());
    joined.insert(joined.end(), sealed->begin(), sealed->end());
    return Crypto::Base64::Encode(joined);
}

} // namespace Tamsel::Core

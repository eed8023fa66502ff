/*
 * Encrypts and decrypts through one routine, Run, since OpenSSL's cipher calls take the direction
 * as a flag.
 */
#include "Platform/Crypto/Aes256Cbc.h"

#include <openssl/evp.h>

#include <climits>
#include <memory>

namespace Platform::Crypto {

namespace {

std::optional<Bytes> Run(bool encrypt, ByteView key, ByteView iv, ByteView input) {
    if (key.size() != Aes256Cbc::KeySize || iv.size() != Aes256Cbc::IvSize) return std::nullopt;
    // OpenSSL takes lengths as int, and the output may be one block longer than the input.
    if (input.size() > INT_MAX - Aes256Cbc::BlockSize) return std::nullopt;
    if (!encrypt && (input.empty() || input.size() % Aes256Cbc::BlockSize != 0)) return std::nullopt;

    std::unique_ptr<EVP_CIPHER_CTX, decltype(&EVP_CIPHER_CTX_free)> ctx(EVP_CIPHER_CTX_new(), &EVP_CIPHER_CTX_free);
    if (!ctx || EVP_CipherInit_ex(ctx.get(), EVP_aes_256_cbc(), nullptr, key.data(), iv.data(), encrypt ? 1 : 0) != 1)
        return std::nullopt;

    // Padding can add a whole block: 16 bytes of plain text become 32.
    Bytes out(input.size() + Aes256Cbc::BlockSize);
    int written = 0;
    int finalWritten = 0;
    // The final call writes after what the update wrote; when decrypting, it also checks the
    // padding.
    const bool ok =
        EVP_CipherUpdate(ctx.get(), out.data(), &written, input.data(), static_cast<int>(input.size())) == 1 &&
        EVP_CipherFinal_ex(ctx.get(), out.data() + written, &finalWritten) == 1;
    // A failed decryption may already have written plain text, so the buffer is wiped.
    if (!ok) {
        SecureErase(out.data(), out.size());
        return std::nullopt;
    }
    out.resize(static_cast<std::size_t>(written + finalWritten));
    return out;
}

} // namespace

std::optional<Bytes> Aes256Cbc::Encrypt(ByteView key, ByteView iv, ByteView plainText) {
    return Run(true, key, iv, plainText);
}

std::optional<Bytes> Aes256Cbc::Decrypt(ByteView key, ByteView iv, ByteView cipherText) {
    return Run(false, key, iv, cipherText);
}

} // namespace Platform::Crypto

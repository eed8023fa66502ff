/*
 * Derives a key with OpenSSL's PBKDF2 over HMAC-SHA1, after checking the arguments and replacing
 * the pointers of empty inputs.
 */
#include "Platform/Crypto/Pbkdf2.h"

#include <openssl/evp.h>

#include <climits>

namespace Platform::Crypto {

std::optional<Bytes> Pbkdf2::HmacSha1(ByteView password, ByteView salt, int iterations, std::size_t length) {
    // Sizes above INT_MAX are refused too, because they are cast to int for OpenSSL below.
    if (iterations <= 0 || length == 0 || length > INT_MAX || password.size() > INT_MAX || salt.size() > INT_MAX)
        return std::nullopt;
    Bytes out(length);
    // OpenSSL wants non-null pointers even for empty inputs.
    static const unsigned char empty = 0;
    const char* pass =
        password.empty() ? reinterpret_cast<const char*>(&empty) : reinterpret_cast<const char*>(password.data());
    const unsigned char* saltData = salt.empty() ? &empty : salt.data();
    if (PKCS5_PBKDF2_HMAC_SHA1(pass, static_cast<int>(password.size()), saltData, static_cast<int>(salt.size()),
                               iterations, static_cast<int>(length), out.data()) != 1) {
        SecureErase(out.data(), out.size());
        return std::nullopt;
    }
    return out;
}

} // namespace Platform::Crypto

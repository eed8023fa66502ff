/*
 * Compares and erases bytes through OpenSSL; sizes are checked first, so neither call gets an
 * empty range.
 */
#include "Platform/Crypto/Bytes.h"

#include <openssl/crypto.h>

namespace Platform::Crypto {

bool ConstantTimeEquals(ByteView a, ByteView b) {
    return a.size() == b.size() && (a.empty() || CRYPTO_memcmp(a.data(), b.data(), a.size()) == 0);
}

void SecureErase(void* data, std::size_t size) {
    if (data != nullptr && size > 0) OPENSSL_cleanse(data, size);
}

} // namespace Platform::Crypto

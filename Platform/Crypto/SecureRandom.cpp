/*
 * Fills a buffer from OpenSSL's RAND_bytes, whose int length caps the count; zero gives empty
 * bytes without a call.
 */
#include "Platform/Crypto/SecureRandom.h"

#include <openssl/rand.h>

#include <climits>

namespace Platform::Crypto {

std::optional<Bytes> SecureRandom::Generate(std::size_t count) {
    if (count > INT_MAX) return std::nullopt;
    Bytes out(count);
    if (count > 0 && RAND_bytes(out.data(), static_cast<int>(count)) != 1) return std::nullopt;
    return out;
}

} // namespace Platform::Crypto

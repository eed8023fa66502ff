#include "Platform/Crypto/Digest.h"

#include <openssl/evp.h>
#include <openssl/hmac.h>

#include <initializer_list>
#include <memory>
#include <new>

namespace Platform::Crypto {

namespace {

// A digest of valid arguments fails only when OpenSSL cannot allocate its context: report it as C++ does.
template <std::size_t N>
std::array<std::uint8_t, N> Hash(const EVP_MD* md, std::initializer_list<ByteView> parts) {
    std::array<std::uint8_t, N> out{};
    std::unique_ptr<EVP_MD_CTX, decltype(&EVP_MD_CTX_free)> ctx(EVP_MD_CTX_new(), &EVP_MD_CTX_free);
    bool ok = ctx && EVP_DigestInit_ex(ctx.get(), md, nullptr) == 1;
    for (ByteView part : parts) ok = ok && EVP_DigestUpdate(ctx.get(), part.data(), part.size()) == 1;
    unsigned int length = 0;
    ok = ok && EVP_DigestFinal_ex(ctx.get(), out.data(), &length) == 1 && length == N;
    if (!ok) throw std::bad_alloc();
    return out;
}

} // namespace

Md5Digest Digest::Md5(ByteView data) { return Hash<16>(EVP_md5(), {data}); }

Md5Digest Digest::Md5(ByteView first, ByteView second) { return Hash<16>(EVP_md5(), {first, second}); }

Sha256Digest Digest::Sha256(ByteView data) { return Hash<32>(EVP_sha256(), {data}); }

Sha256Digest Digest::HmacSha256(ByteView key, ByteView data) {
    Sha256Digest out{};
    unsigned int length = 0;
    // HMAC refuses a null key pointer even for an empty key.
    static const std::uint8_t none = 0;
    if (!HMAC(EVP_sha256(), key.empty() ? &none : key.data(), static_cast<int>(key.size()), data.data(), data.size(),
              out.data(), &length) ||
        length != out.size())
        throw std::bad_alloc();
    return out;
}

} // namespace Platform::Crypto

// Arbitrary input into the unpacking of remote save copies. It must give back either its input or a text that
// packs and unpacks to itself, within the inflate cap, and never crash. The first byte picks what the rest is:
// a text as it arrives (odd), or raw DEFLATE bytes that are wrapped in Base64 first (even), so that the
// inflate loop, not only the Base64 check, sees arbitrary streams.
#include "packages/compression/Runtime/Primary/ZipWrapper.h"

#include "Platform/Crypto/Base64.h"

#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string>
#include <string_view>

using Tamsel::Compression::ZipWrapper;

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    if (size == 0) return 0;
    const Platform::Crypto::ByteView rest(data + 1, size - 1);
    const std::string input =
        (data[0] & 1) != 0 ? Platform::Crypto::ToString(rest) : Platform::Crypto::Base64::Encode(rest);
    const std::string unpacked = ZipWrapper::DecompressToString(input);
    if (unpacked == input) return 0;
    if (unpacked.size() > ZipWrapper::MaxInflatedSize) std::abort();
    // A leading byte-order mark is dropped when unpacking, so it cannot survive a second round.
    if (unpacked.starts_with("\xEF\xBB\xBF")) return 0;
    if (ZipWrapper::DecompressToString(ZipWrapper::CompressString(unpacked)) != unpacked) std::abort();
    return 0;
}

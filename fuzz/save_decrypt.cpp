// Arbitrary bytes into the local save file's decryption and into the deciphering of the signing secret.
// Neither may crash; what deciphers must encipher back to the same bytes (CBC with a fixed key and IV).
#include "Core/Game/Server/StringCipher.h"
#include "packages/save/Runtime/Secondary/AESDataEncoder.h"

#include <cstddef>
#include <cstdint>
#include <algorithm>
#include <cstdlib>
#include <string_view>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    // The fuzzer's own pass phrases (the seeds are made with them); the save key is derived once.
    static const Tamsel::Save::AESDataEncoder encoder("FuzzPassPhrase000001", "fuzzsaltx");
    const Platform::Crypto::ByteView bytes(data, size);
    if (auto text = encoder.DecodeData(bytes)) {
        auto again = encoder.EncodeData(*text);
        if (!again || !std::equal(again->begin(), again->end(), bytes.begin(), bytes.end())) std::abort();
    }
    const std::string_view asText(reinterpret_cast<const char*>(data), size);
    (void)Tamsel::Core::StringCipher::Decrypt(asText, "TestCipherPhrase0001");
    return 0;
}

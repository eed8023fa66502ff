// Reads arbitrary bytes as a save root through the JSON system. Whatever the bytes, the read either fails
// with an error or gives a root that writes (unless it holds a value with no JSON form, a date before 1970)
// and then reads back to the same text.

#include "Core/Game/Json/Tests/JsonTestSystem.h"
#include "Core/Game/Json/Tests/SampleSave.h"

#include <cstdint>
#include <cstdlib>
#include <string_view>

using namespace Tamsel::Json;

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    static Testing::JsonTestSystem system;
    std::string_view text(reinterpret_cast<const char*>(data), size);

    JsonResult<Samples::SaveRoot> root = system.json.DeserializeObject<Samples::SaveRoot>(text);
    Samples::SaveRoot populated = Samples::MakeSampleSave(1);
    (void)system.json.PopulateObject(text, populated);
    if (!root) return 0;

    JsonResult<std::string> written = system.json.SerializeObject(*root);
    if (!written) {
        if (written.Error().kind != JsonError::Kind::Write) std::abort();
        return 0;
    }
    JsonResult<Samples::SaveRoot> again = system.json.DeserializeObject<Samples::SaveRoot>(*written);
    if (!again) std::abort();
    JsonResult<std::string> rewritten = system.json.SerializeObject(*again);
    if (!rewritten || *rewritten != *written) std::abort();
    return 0;
}

#pragma once

namespace Tamsel::Save {

// How the local save file is encoded.
enum class eSaveEncodeType { PLAIN = 0, AESEncryption = 1 };

} // namespace Tamsel::Save

#pragma once

#include <string>
#include <string_view>

namespace Tamsel::Core {

// Signs the JSON text of a server request (form field "data2").
class ISecuritySigner {
public:
    virtual ~ISecuritySigner() = default;

    virtual std::string Sign(std::string_view text) const = 0;
    // True when Sign(text) equals sign exactly.
    virtual bool Check(std::string_view text, std::string_view sign) const = 0;
    // The digest of the text alone.
    virtual std::string Md5(std::string_view text) const = 0;
};

} // namespace Tamsel::Core

#pragma once

#include "Modules/Builders/Runtime/Primary/eBrovanBuilderType.h"

#include <string>

namespace Tamsel::Brovan::Builders {

// Between a team's colour and the variant text that names it.
class IBuilderTypeConversionService {
public:
    virtual ~IBuilderTypeConversionService() = default;
    virtual std::string ConvertToBuilderTypeString(int index) const = 0;
    virtual eBrovanBuilderType ConvertToBuilderType(const std::string& text) const = 0;
};

} // namespace Tamsel::Brovan::Builders

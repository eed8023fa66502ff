#pragma once

#include "Modules/Builders/Runtime/Secondary/IBuilderTypeConversionService.h"

namespace Tamsel::Brovan::Builders {

// The colour's member name, and the colour of a member name (exact case) or of its value in digits; RED for any
// other text. An index outside the colours gives its digits.
class BuilderTypeConversionService : public IBuilderTypeConversionService {
public:
    std::string ConvertToBuilderTypeString(int index) const override;
    eBrovanBuilderType ConvertToBuilderType(const std::string& text) const override;
};

} // namespace Tamsel::Brovan::Builders

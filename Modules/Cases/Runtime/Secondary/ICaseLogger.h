/*
 * An interface for reporting a plain message, or a message together with the clue rows or clues it
 * concerns. Texts arrive as views, so an implementation that keeps them has to copy them.
 */
#pragma once

#include "Core/Game/Json/OrderedMap.h"
#include "Modules/Cases/Runtime/Primary/CaseElements.h"
#include "Modules/Cases/Runtime/Primary/CaseElementStaticModel.h"

#include <memory>
#include <string>
#include <string_view>

namespace Tamsel::Brovan::Cases {

// Where the cases module reports what went wrong.
class ICaseLogger {
public:
    using FieldRows = Json::OrderedMap<std::string, std::shared_ptr<const CaseElementStaticModel>>;

    virtual ~ICaseLogger() = default;
    virtual void LogMessage(std::string_view text) = 0;
    virtual void LogFields(std::string_view text, const FieldRows& fields) = 0;
    virtual void LogClues(std::string_view text, const CaseElements& clues) = 0;
};

} // namespace Tamsel::Brovan::Cases

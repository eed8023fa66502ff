#pragma once

#include <cstdint>
#include <string>

namespace tamsel::records {

// The result of an operation of the rule modules; the rule engine fills it, and its records derive from it.
struct OperationRecord {
    virtual ~OperationRecord() = default;

    std::int32_t time = 0; // the rule engine's clock when the operation ran
    bool success = false;
    std::string message;
    std::int32_t errorCode = 0;
};

} // namespace tamsel::records

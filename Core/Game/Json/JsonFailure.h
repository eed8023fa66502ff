#pragma once

#include "Core/Game/Json/JsonError.h"

#include <exception>

namespace Tamsel::Json::detail {

// Carries an error from deep inside a read or write to the JSON system's entry point, which turns it into a
// JsonStatus or JsonResult. Never leaves the JSON system.
struct JsonFailure : std::exception {
    explicit JsonFailure(JsonError error) : error(std::move(error)) {}
    const char* what() const noexcept override { return error.message.c_str(); }
    JsonError error;
};

} // namespace Tamsel::Json::detail

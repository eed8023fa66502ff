#pragma once

#include <string>

namespace Platform::Http {

// One name and value: a form field or a header line. Text is UTF-8.
struct HttpField {
    std::string name;
    std::string value;

    bool operator==(const HttpField&) const = default;
};

} // namespace Platform::Http

#pragma once

#include <string>

namespace Platform {

// The root of objects that can be named in diagnostics: an assertion about objects prints them with
// ToString, and log lines can carry one as their context.
class Object {
public:
    virtual ~Object() = default;
    // The type's name unless a class says better.
    virtual std::string ToString() const;
};

} // namespace Platform

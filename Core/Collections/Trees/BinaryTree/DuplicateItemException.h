#pragma once

#include <stdexcept>

namespace Tamsel::Core::Collections {

// Raised by a collection of unique elements when an element already present is added; the collection is
// left as it was.
class DuplicateItemException : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

} // namespace Tamsel::Core::Collections

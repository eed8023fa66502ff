#pragma once

#include <stdexcept>

namespace Tamsel::Core::Collections {

// Raised by a collection when an element asked about is not in it; the collection is left as it was.
class ItemNotFoundException : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

} // namespace Tamsel::Core::Collections

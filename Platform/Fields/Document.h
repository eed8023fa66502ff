#pragma once

#include "Platform/Fields/Value.h"

#include <memory>
#include <optional>
#include <string>
#include <string_view>

namespace Platform::Fields {

// A parsed JSON data file. Parsing is strict: a syntax error, or a key written twice in one object, refuses
// the whole text.
class Document {
public:
    // nullopt on a fault, with `error` saying where ("line 3, column 5: ...") or which key.
    static std::optional<Document> Parse(std::string_view text, std::string& error);

    Document(Document&& other) noexcept;
    Document& operator=(Document&& other) noexcept;
    ~Document();

    Value Root() const;

private:
    struct Impl;
    explicit Document(std::unique_ptr<Impl> impl);
    std::unique_ptr<Impl> impl;
};

} // namespace Platform::Fields

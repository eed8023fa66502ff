#pragma once

#include "Core/Game/Json/JsonError.h"

#include <optional>
#include <utility>

namespace Tamsel::Json {

// The outcome of a JSON operation that yields nothing: true when it succeeded, else Error() says why.
class [[nodiscard]] JsonStatus {
public:
    JsonStatus() = default; // success
    JsonStatus(JsonError error) : error(std::move(error)) {}

    explicit operator bool() const { return !error; }
    bool Ok() const { return !error; }
    // Only on failure.
    const JsonError& Error() const { return *error; }

private:
    std::optional<JsonError> error;
};

// The outcome of a JSON operation that yields a value: true with Value(), else Error() says why.
template <class T>
class [[nodiscard]] JsonResult {
public:
    JsonResult(T value) : value(std::move(value)) {}
    JsonResult(JsonError error) : error(std::move(error)) {}

    explicit operator bool() const { return !error; }
    bool Ok() const { return !error; }
    // Only on success.
    T& Value() & { return *value; }
    const T& Value() const& { return *value; }
    T&& Value() && { return std::move(*value); }
    T& operator*() & { return *value; }
    const T& operator*() const& { return *value; }
    T* operator->() { return &*value; }
    const T* operator->() const { return &*value; }
    // Only on failure.
    const JsonError& Error() const { return *error; }
    JsonStatus Status() const { return error ? JsonStatus(*error) : JsonStatus(); }

private:
    std::optional<T> value;
    std::optional<JsonError> error;
};

} // namespace Tamsel::Json

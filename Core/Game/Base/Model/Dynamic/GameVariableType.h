#pragma once

namespace Tamsel::Core::Game::Base::Model {

// The type words of a game variable, compared exactly.
struct GameVariableType {
    static constexpr const char* TYPE_LONG = "long";
    static constexpr const char* TYPE_STRING = "string";
    static constexpr const char* TYPE_DATETIME = "datetime";
    static constexpr const char* TYPE_FLOAT = "float";
    static constexpr const char* TYPE_IMAGE = "image";
};

} // namespace Tamsel::Core::Game::Base::Model

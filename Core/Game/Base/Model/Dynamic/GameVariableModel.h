#pragma once

#include "Core/Game/Json/JsonMembers.h"
#include "Platform/Common/DateTime.h"
#include "Platform/Engine/Sprite.h"

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>

namespace Tamsel::Core::Game::Base::Model {

// A named variable the server keeps for the player ("gameVariables"): a type word and its value as text,
// read through the typed getters. A getter never fails: a variable of another type, or a value that does
// not read as that type, logs an error and yields the caller's default.
class GameVariableModel {
public:
    virtual ~GameVariableModel() = default;

    std::string Name;
    // One of the GameVariableType words.
    std::string Type;
    std::string Value;

    // Type "long": a signed 64-bit decimal integer, with an optional sign and surrounding blanks.
    std::int64_t GetAsLong(std::int64_t defaultValue) const;
    // Type "string": the value itself.
    std::string GetAsString(std::string defaultValue) const;
    // Type "datetime": exactly "yyyy-MM-dd hh:mm", hours 00 to 23, no time zone.
    Platform::DateTime GetAsDateTime(Platform::DateTime defaultValue) const;
    // Type "float": a decimal number with an optional sign, "," group separators in its integer part, a
    // decimal point, an exponent and surrounding blanks.
    double GetAsDouble(double defaultValue) const;
    // Type "image": the image once it has been downloaded.
    using SpritePtr = std::shared_ptr<const Platform::Engine::Sprite>;
    SpritePtr GetAsSprite(SpritePtr defaultValue) const;

    // Stores the downloaded image.
    void SetFinalImage(SpritePtr sprite) { image = std::move(sprite); }

    static void Describe(Json::Members<GameVariableModel>& m) {
        m("name", &GameVariableModel::Name);
        m("type", &GameVariableModel::Type);
        m("value", &GameVariableModel::Value);
    }

private:
    // True when the type word is `expected`; else logs that the variable was read as `asWhat`.
    bool IsOfType(std::string_view expected, std::string_view asWhat) const;
    void LogUnparsable() const;

    SpritePtr image;
};

} // namespace Tamsel::Core::Game::Base::Model

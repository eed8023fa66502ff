#pragma once

#include "Core/Game/Json/JsonCodec.h"
#include "Core/Game/Json/OrderedMap.h"

#include <string>

namespace Tamsel::Core::Game::Settings {

// The lawyer tokens paid for firing a lawyer, by rarity, as the game data sends them: a JSON object inside
// a text value. It is parsed on its own, as plain JSON, not with the shared configuration; an empty text
// holds no entries, and one that is not an object of 32-bit integers fails the read it is part of.
struct FireLawyerTokensText {
    Json::OrderedMap<std::string, int> entries;
};

} // namespace Tamsel::Core::Game::Settings

namespace Tamsel::Json {

template <>
struct Codec<Core::Game::Settings::FireLawyerTokensText> {
    static void Write(const Core::Game::Settings::FireLawyerTokensText& value, Writer& w);
    static void Read(const Node& node, Core::Game::Settings::FireLawyerTokensText& target, Reader& r);
};

} // namespace Tamsel::Json

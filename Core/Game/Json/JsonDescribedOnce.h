#pragma once

// A record with many members, or one that many sources use, has its description (JsonMembers.h) compiled in
// one source only, instead of in every source that writes or reads it. Its header says, after the record's
// namespace is closed,
//
//     BROVAN_JSON_EXTERN_DESCRIPTION(Tamsel::Brovan::Game::BrovanGameDynamicModel);
//
// and its source, once,
//
//     BROVAN_JSON_DESCRIPTION(Tamsel::Brovan::Game::BrovanGameDynamicModel);
//
// Both stand at global scope: an instantiation of the JSON system's template is declared outside the
// record's namespace.

#include "Core/Game/Json/JsonMembers.h"

#define BROVAN_JSON_EXTERN_DESCRIPTION(...) \
    extern template const ::Tamsel::Json::TypeDescription& ::Tamsel::Json::DescriptionOf<__VA_ARGS__>()

#define BROVAN_JSON_DESCRIPTION(...) \
    template const ::Tamsel::Json::TypeDescription& ::Tamsel::Json::DescriptionOf<__VA_ARGS__>()

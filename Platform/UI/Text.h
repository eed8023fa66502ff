#pragma once

#include "Platform/Engine/Component.h"
#include "Platform/Fields/Fields.h"

#include <string>

namespace Platform::UI {

// A line or block of text as the player would read it.
class Text final : public Engine::ClonableComponent<Text> {
public:
    std::string text;

    static void DescribeFields(Fields::Fields<Text>& f) { f("text", &Text::text); }
};

} // namespace Platform::UI

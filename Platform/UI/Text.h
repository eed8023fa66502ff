#pragma once

#include "Platform/UI/Graphic.h"

#include <string>

namespace Platform::UI {

// A line or block of text as the player would read it: the text (UTF-8), its colour, and how many of its
// characters show (a typewriter counts them up; all of them by default).
class Text final : public Engine::ClonableComponent<Text, Graphic> {
public:
    static constexpr int AllCharacters = 99999;

    std::string text;
    int maxVisibleCharacters = AllCharacters;

    static void DescribeFields(Fields::Fields<Text>& f) {
        Graphic::DescribeFields(f);
        f("text", &Text::text);
        f("maxVisibleCharacters", &Text::maxVisibleCharacters).Min(0);
    }

    // The characters of the text (code points, not bytes).
    int characterCount() const;
    // The part of the text that shows.
    std::string visibleText() const;
};

} // namespace Platform::UI

#pragma once

#include "Platform/Engine/Component.h"
#include "Platform/Fields/Fields.h"
#include "Platform/Localization/LanguageCode.h"

#include <optional>
#include <string>

namespace Tamsel::Core::UI {

// A label whose text comes from the localisation tables: the text of `key` in `sheet` (in the first sheet that
// has it when `sheet` is empty; empty when `key` is), written to the text of its object. It is filled when the
// object starts and at every change of language; a label that was disabled while the language changed is
// filled again when it is enabled.
class TextLocalize : public Platform::Engine::ClonableComponent<TextLocalize> {
public:
    std::string key;
    std::string sheet;

    static void DescribeFields(Platform::Fields::Fields<TextLocalize>& f) {
        f("key", &TextLocalize::key);
        f("sheet", &TextLocalize::sheet);
    }

    TextLocalize() = default;
    // A copy (a pool's) has its key and sheet, and hears the language changes on its own once enabled.
    TextLocalize(const TextLocalize& other)
        : Platform::Engine::ClonableComponent<TextLocalize>(other), key(other.key), sheet(other.sheet) {}

    void Start() override;
    void OnEnable() override;
    void OnDisable() override;
    void OnDestroy() override;

    void Localize();
    // The language-change notices.
    void SwitchLanguage(Platform::Localization::LanguageCode code);
    void ChangedLanguage(Platform::Localization::LanguageCode code);

    // The language the text was last filled in; none before the first fill.
    std::optional<Platform::Localization::LanguageCode> LastLanguage() const { return _lastLanguageCode; }

private:
    void StopListening();

    std::optional<Platform::Localization::LanguageCode> _lastLanguageCode;
    int languageListener = -1;
};

} // namespace Tamsel::Core::UI

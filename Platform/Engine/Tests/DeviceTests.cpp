/*
 * Checks how raw locale strings become language tags, and how the display name and the enum value
 * follow from the locale that is set.
 */
#include "Platform/Engine/Device.h"

#include <gtest/gtest.h>

namespace {

using Platform::Engine::Device;
using Platform::Engine::SystemLanguage;

TEST(Device, LocalesAreNormalisedToLanguageTags) {
    // The encoding after the dot and the modifier after the @ fall away, and the region goes to
    // upper case: pt_br.utf8@euro gives pt-BR.
    const struct {
        const char* value;
        const char* tag;
    } cases[] = {{"es_ES.UTF-8", "es-ES"}, {"pt_br.utf8@euro", "pt-BR"}, {"de", "de"}, {"C", "en-US"}, {"", "en-US"},
                 {"fr-CA", "fr-CA"}};
    for (const auto& c : cases) EXPECT_EQ(Device::NormalizeLocale(c.value), c.tag) << c.value;
}

TEST(Device, TheLocaleGivesTheLanguagesNames) {
    const struct {
        const char* locale;
        const char* displayName;
        SystemLanguage language;
    } cases[] = {
        {"es-ES", "Spanish", SystemLanguage::Spanish},
        {"ca-ES", "Catalan", SystemLanguage::Catalan},
        {"nb-NO", "Norwegian Bokmål", SystemLanguage::Norwegian},
        {"zh-TW", "Chinese", SystemLanguage::ChineseTraditional},
        {"zh-CN", "Chinese", SystemLanguage::ChineseSimplified},
        {"sw-KE", "Swahili", SystemLanguage::Unknown},
        {"xx", "xx", SystemLanguage::Unknown},
    };
    // Having a name does not imply having an enum value: sw-KE is Swahili but Unknown, and xx is
    // named by its own code.
    for (const auto& c : cases) {
        Device::SetLocale(c.locale);
        EXPECT_EQ(Device::languageDisplayName(), c.displayName) << c.locale;
        EXPECT_EQ(Device::systemLanguage(), c.language) << c.locale;
    }
    // The locale set here would otherwise outlive the test.
    Device::ResetLocale();
}

} // namespace

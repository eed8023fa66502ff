#pragma once

#include "Core/Game/Utils/FormatCultures.h"
#include "Platform/Engine/Device.h"
#include "Platform/Globalization/CultureInfo.h"
#include "Platform/Localization/Localization.h"

#include <gtest/gtest.h>

namespace Tamsel::Core::Game::Utils::Testing {

// Runs a test on a device with the given locale, under the given current culture and localisation language
// (the shipped tables), and puts everything back afterwards.
class CultureScope {
public:
    CultureScope(const char* deviceLocale, const char* currentCulture, Platform::Localization::LanguageCode language) {
        Platform::Engine::Device::SetLocale(deviceLocale);
        const auto* culture = Platform::Globalization::CultureInfo::GetCulture(currentCulture);
        EXPECT_NE(culture, nullptr) << currentCulture;
        if (culture) Platform::Globalization::CultureInfo::SetCurrentCulture(*culture);
        FormatCultures::Reset();
        Platform::Localization::Localization::Reset();
        EXPECT_TRUE(Platform::Localization::Localization::SwitchLanguage(language));
    }
    // English everywhere.
    CultureScope() : CultureScope("en-US", "en-US", Platform::Localization::LanguageCode::EN) {}
    ~CultureScope() {
        Platform::Engine::Device::ResetLocale();
        Platform::Globalization::CultureInfo::ResetCurrentCulture();
        FormatCultures::Reset();
        Platform::Localization::Localization::Reset();
    }
    CultureScope(const CultureScope&) = delete;
    CultureScope& operator=(const CultureScope&) = delete;
};

} // namespace Tamsel::Core::Game::Utils::Testing

#include "BaseGame/Analytics/AnalyticsSettings.h"

#include "Platform/Engine/Application.h"

namespace Tamsel::Analytics {

bool AnalyticsSettings::AnalyticsEnabled() const {
    return !Platform::Engine::Application::isDevelopmentBuild() || _analyticsInDevelopmentEnabled;
}

} // namespace Tamsel::Analytics

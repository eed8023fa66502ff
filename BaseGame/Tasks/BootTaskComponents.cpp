/*
 * Gathers the components that boot scene data can name into one registry. The shared step
 * machinery, the boot screens and the analytics are added by their own functions, and the boot
 * steps follow one by one. Each entry ties a C++ class to the string it is looked up by; no step
 * is started here.
 */
#include "BaseGame/Tasks/BootTaskComponents.h"

#include "BaseGame/Analytics/AnalyticsComponents.h"
#include "BaseGame/Tasks/TaskConsentForm.h"
#include "BaseGame/Tasks/TaskHideSplashScreen.h"
#include "BaseGame/Tasks/TaskIDFATracking.h"
#include "BaseGame/Tasks/TaskInitAnalytics.h"
#include "BaseGame/Tasks/TaskInitControllers.h"
#include "BaseGame/Tasks/TaskInitLocale.h"
#include "BaseGame/Tasks/TaskInitRegionChat.h"
#include "BaseGame/Tasks/TaskInitializeAttribution.h"
#include "BaseGame/Tasks/TaskInitializePushServices.h"
#include "BaseGame/Tasks/TaskInstallAttribution.h"
#include "BaseGame/Tasks/TaskRefreshSplashScreen.h"
#include "BaseGame/Tasks/TaskStartAttribution.h"
#include "BaseGame/Tasks/TaskTestMediationIntegration.h"
#include "BaseGame/Tasks/TaskTrackAppLaunch.h"
#include "BaseGame/UI/BootUIComponents.h"
#include "Core/Game/Tasks/TaskComponents.h"
#include "Platform/SceneData/ComponentRegistry.h"

namespace Tamsel::Game::Tasks {

void RegisterBootTaskComponents(Platform::SceneData::ComponentRegistry& registry) {
    Core::RegisterTaskComponents(registry);
    UI::RegisterBootUIComponents(registry);
    Analytics::RegisterAnalyticsComponents(registry);
    // The string is the lookup key, independent of the C++ name. Renaming a class should leave its
    // string alone unless the data that uses it changes too.
    registry.Register<TaskRefreshSplashScreen>("TaskRefreshSplashScreen");
    registry.Register<TaskHideSplashScreen>("TaskHideSplashScreen");
    registry.Register<TaskConsentForm>("TaskConsentForm");
    registry.Register<TaskIDFATracking>("TaskIDFATracking");
    registry.Register<TaskInitializePushServices>("TaskInitializePushServices");
    // The unqualified name picks the class of this namespace, the one that initialises the pooled
    // views, and not the kernel's no-op step.
    registry.Register<TaskInitControllers>("TaskInitControllers");
    registry.Register<TaskInitRegionChat>("TaskInitRegionChat");
    registry.Register<TaskTestMediationIntegration>("TaskTestMediationIntegration");
    registry.Register<TaskInitLocale>("TaskInitLocale");
    registry.Register<TaskTrackAppLaunch>("TaskTrackAppLaunch");
    registry.Register<TaskInitAnalytics>("TaskInitAnalytics");
    registry.Register<TaskInitializeAttribution>("TaskInitializeAttribution");
    registry.Register<TaskStartAttribution>("TaskStartAttribution");
    registry.Register<TaskInstallAttribution>("TaskInstallAttribution");
}

} // namespace Tamsel::Game::Tasks

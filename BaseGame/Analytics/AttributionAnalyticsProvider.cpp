#include "BaseGame/Analytics/AttributionAnalyticsProvider.h"

#include "BaseGame/Analytics/AnalyticsSettings.h"
#include "BaseGame/Analytics/AnalyticsText.h"
#include "BaseGame/Analytics/AttributionSettings.h"
#include "BaseGame/Analytics/IAttributionPlayerTagCollector.h"
#include "BaseGame/Analytics/IAttributionProgressCollector.h"
#include "BaseGame/Analytics/IAttributionStatisticsCollector.h"
#include "Core/Game/Analytics/AchievementUnlockedEvent.h"
#include "Core/Game/Analytics/BusinessEvent.h"
#include "Core/Game/Analytics/CompleteRegistrationEvent.h"
#include "Core/Game/Analytics/DesignEvent.h"
#include "Core/Game/Analytics/ImpressionDataAdEvent.h"
#include "Core/Game/Analytics/LevelAchievedEvent.h"
#include "Core/Game/Analytics/LoginEvent.h"
#include "Core/Game/Analytics/OpenedFromPushNotificationEvent.h"
#include "Core/Game/Analytics/RateEvent.h"
#include "Core/Game/Analytics/ResourceEvent.h"
#include "Core/Game/Analytics/SocialInviteEvent.h"
#include "Core/Game/Analytics/SocialShareEvent.h"
#include "Core/Game/Analytics/TutorialCompletionEvent.h"
#include "Core/Game/Base/Model/Game/IGameStaticModel.h"
#include "Core/Game/Utils/StringExtensions.h"
#include "Platform/Analytics/IAttributionCallbacks.h"
#include "Platform/Analytics/IAttributionService.h"
#include "Platform/DI/DiContainer.h"
#include "Platform/Engine/Application.h"
#include "Platform/Engine/Log.h"

#include <optional>

namespace Tamsel::Analytics {

using Platform::Analytics::TextParameters;

namespace {

// A collector bound in the container, held without owning it.
template <class T>
std::shared_ptr<const T> Unowned(const T* collector) {
    return collector ? std::shared_ptr<const T>(std::shared_ptr<const void>(), collector) : nullptr;
}

} // namespace

AttributionAnalyticsProvider::AttributionAnalyticsProvider(Platform::Analytics::IAttributionService& service,
                                                           const AttributionSettings& settings,
                                                           Platform::Analytics::IAttributionCallbacks& receiver,
                                                           const AnalyticsSettings& analyticsSettings)
    : service(&service), settings(&settings), receiver(&receiver), analyticsSettings(&analyticsSettings) {}

AttributionAnalyticsProvider::AttributionAnalyticsProvider(Platform::DI::DiContainer& container)
    : AttributionAnalyticsProvider(
          container.Resolve<Platform::Analytics::IAttributionService>(), container.Resolve<AttributionSettings>(),
          container.Resolve<Platform::Analytics::IAttributionCallbacks>(), container.Resolve<AnalyticsSettings>()) {
    this->container = &container;
}

void AttributionAnalyticsProvider::LookUp() {
    if (!container) return;
    if (!gameData) gameData = container->TryResolve<Core::Game::Base::Model::IGameStaticModel>();
    if (lookedUp) return;
    lookedUp = true;
    if (!playerTags) playerTags = Unowned(container->TryResolve<IAttributionPlayerTagCollector>());
    if (!progress) progress = Unowned(container->TryResolve<IAttributionProgressCollector>());
    if (!statistics) statistics = Unowned(container->TryResolve<IAttributionStatisticsCollector>());
}

void AttributionAnalyticsProvider::Initialize() { SetupAndroid(); }

void AttributionAnalyticsProvider::SetupAndroid() {
    if (initialized) return;
    initialized = true;
    service->Init(settings->AppKey, settings->AndroidId, *receiver);
    service->EnableTcfDataCollection(true);
}

void AttributionAnalyticsProvider::StartAnalytics() {
    if (started) return;
    started = true;
    service->Start();
}

void AttributionAnalyticsProvider::SetUserId(const std::string& userId) { service->SetCustomerUserId(userId); }

void AttributionAnalyticsProvider::SetCurrencyCode(const std::string& currencyCode) {
    service->SetCurrencyCode(currencyCode);
}

std::string AttributionAnalyticsProvider::GetAttributionId() const { return service->AttributionId(); }

void AttributionAnalyticsProvider::SetPlayerTagCollector(std::shared_ptr<const IAttributionPlayerTagCollector> c) {
    playerTags = std::move(c);
}

void AttributionAnalyticsProvider::SetProgressCollector(std::shared_ptr<const IAttributionProgressCollector> c) {
    progress = std::move(c);
}

void AttributionAnalyticsProvider::SetStatisticsCollector(std::shared_ptr<const IAttributionStatisticsCollector> c) {
    statistics = std::move(c);
}

void AttributionAnalyticsProvider::SetAdditionalData() {
    LookUp();
    const char* missing = !playerTags   ? "player-tag collector (IAttributionPlayerTagCollector)"
                          : !progress   ? "progress collector (IAttributionProgressCollector)"
                          : !statistics ? "statistics collector (IAttributionStatisticsCollector)"
                                        : nullptr;
    if (missing) {
        Platform::Engine::Log::Error(std::string("#Analytics# The attribution provider has no ") + missing +
                                     ": bind one or set it on the provider; the event goes without custom data");
        return;
    }
    const TextParameters data = {
        {"player_tag_1", playerTags->GetPlayerTag1()},
        {"player_tag_2", playerTags->GetPlayerTag2()},
        {"player_tag_3", playerTags->GetPlayerTag3()},
        {"player_tag_4", playerTags->GetPlayerTag4()},
        {"current_goal", progress->GetCurrentGoal()},
        {"first_version", AnalyticsText::Invariant(statistics->GetFirstVersion())},
        {"total_purchases", std::to_string(statistics->GetTotalPurchases())},
        {"sessions", std::to_string(statistics->GetTotalSessions())},
        {"bought_gems", std::to_string(statistics->GetBoughtGems())},
        {"earned_gems", std::to_string(statistics->GetEarnedGems())},
        {"spent_gems", std::to_string(statistics->GetSpentGems())},
        {"ads_viewed", std::to_string(statistics->GetAdsViewed())},
        {"total_usd", AnalyticsText::Invariant(statistics->GetTotalUsd())},
    };
    std::string pairs;
    for (const auto& [key, value] : data) pairs += (pairs.empty() ? "" : ", ") + key + "=" + value;
    Platform::Engine::Log::Info("#Analytics# Attribution custom data: " + pairs);
    service->SetAdditionalData(data);
}

bool AttributionAnalyticsProvider::SendEvent(const IEvent& e) {
    if (!analyticsSettings->AnalyticsEnabled()) return true;
    SetAdditionalData();
    const std::string version = Platform::Engine::Application::version();
    // The event's name and values; "af_param_1" is added to all but the purchase.
    std::optional<std::string> name;
    TextParameters values;
    bool withVersion = true;
    if (const auto* business = dynamic_cast<const BusinessEvent*>(&e)) {
        name = "af_purchase";
        values = {{"af_content_type", business->ItemType},
                  {"af_content_id", business->ItemId},
                  {"af_currency", business->Currency},
                  {"af_quantity", "1"},
                  {"af_revenue", AnalyticsText::Invariant(business->Price)}};
        withVersion = false;
    } else if (const auto* design = dynamic_cast<const DesignEvent*>(&e)) {
        name = Core::Game::Utils::StringExtensions::ToDashSeparated(design->Name);
    } else if (const auto* resource = dynamic_cast<const ResourceEvent*>(&e)) {
        const auto row = gameData ? gameData->GetResource(resource->ResourceType) : nullptr;
        if (row && row->premium && resource->OperationType == ResourceEvent::EType::Substraction) {
            name = "af_spent_credits";
            values = {{"af_price", std::to_string(resource->ResourceAmount)},
                      {"af_content_type", resource->ItemType},
                      {"af_content_id", resource->ItemId}};
        }
    } else if (const auto* level = dynamic_cast<const LevelAchievedEvent*>(&e)) {
        name = "af_level_achieved";
        values = {{"af_level", std::to_string(level->level)}, {"af_score", std::to_string(level->score)}};
    } else if (dynamic_cast<const CompleteRegistrationEvent*>(&e)) {
        name = "af_complete_registration";
    } else if (const auto* tutorial = dynamic_cast<const TutorialCompletionEvent*>(&e)) {
        name = "af_tutorial_completion";
        values = {{"af_success", tutorial->success ? "True" : "False"}, {"af_content_id", tutorial->tutorialId}};
    } else if (const auto* rate = dynamic_cast<const RateEvent*>(&e)) {
        name = "af_rate";
        values = {{"af_rating_value", AnalyticsText::Invariant(rate->ratingValue)},
                  {"af_content_type", rate->contentType},
                  {"af_content_id", rate->contentId},
                  {"af_max_rating_value", AnalyticsText::Invariant(rate->maxRatingValue)}};
    } else if (const auto* achievement = dynamic_cast<const AchievementUnlockedEvent*>(&e)) {
        name = "af_achievement_unlocked";
        values = {{"af_description", achievement->description}};
    } else if (const auto* share = dynamic_cast<const SocialShareEvent*>(&e)) {
        name = "af_share";
        values = {{"af_description", share->description}};
    } else if (const auto* invite = dynamic_cast<const SocialInviteEvent*>(&e)) {
        name = "af_invite";
        values = {{"af_description", invite->description}};
    } else if (dynamic_cast<const LoginEvent*>(&e)) {
        name = "af_login";
    } else if (dynamic_cast<const OpenedFromPushNotificationEvent*>(&e)) {
        name = "af_opened_from_push_notification";
    } else if (const auto* impression = dynamic_cast<const ImpressionDataAdEvent*>(&e)) {
        name = impression->Name;
        values = {{"af_currency", impression->Currency},
                  {"af_revenue", AnalyticsText::UpToFiveDecimals(impression->Value)},
                  {"Precision", impression->Precision},
                  {"AdNetwork", impression->AdNetwork},
                  {"Country", impression->Country}};
    }
    if (!name) return true;
    if (withVersion) values.insert(values.begin(), {"af_param_1", version});
    service->SendEvent(*name, values);
    return true;
}

} // namespace Tamsel::Analytics

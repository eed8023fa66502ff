/*
 * Formats one text, such as "Missing static of type item with id sword", and sends that same text
 * to analytics first and the error log second.
 */
#include "Core/Game/Base/Model/Game/MissingStaticReport.h"

#include "Core/Game/Analytics/ErrorEvent.h"
#include "Platform/Engine/Log.h"

namespace Tamsel::Core::Game::Base::Model {

void MissingStaticReport::Send(Analytics::IAnalyticsProvider& analytics, std::string_view type, const std::string& id) {
    std::string message = "Missing static of type " + std::string(type) + " with id " + id;
    analytics.SendEvent(Analytics::ErrorEvent("MISSING_STATIC", Analytics::ErrorEvent::ESeverity::Critical, message));
    Platform::Engine::Log::Error(message);
}

} // namespace Tamsel::Core::Game::Base::Model

/*
 * Stands in for a support service by turning each request into a log entry made of a call name and
 * its arguments as JSON text. Configurations pass through ConfigJson and the finished arguments
 * through Text before the log gets them. The two FAQ calls then also open the address FaqAddress
 * builds, while a conversation request ends with an info message. Credentials are reduced to a
 * flag or a length before the JSON is built, so they never reach the log.
 */
#include "Platform/HelpDesk/LocalHelpDeskService.h"

#include "Platform/Analytics/JsonLinesFile.h"
#include "Platform/Engine/Application.h"
#include "Platform/Engine/Log.h"

#include <nlohmann/json.hpp>

#include <algorithm>

namespace Platform::HelpDesk {

namespace {

using Json = nlohmann::ordered_json;

// Keys keep the order of the configuration, because Json is the ordered variant. A repeated key
// keeps its first place but takes the last value.
Json ConfigJson(const Config& config) {
    Json object = Json::object();
    for (const auto& entry : config)
        std::visit([&object, &entry](const auto& v) { object[entry.first] = v; }, entry.second);
    return object;
}

// An indent of -1 keeps the text on one line, as a line-based log needs. Bytes that aren't valid
// UTF-8 are replaced; the default handler would throw on them.
std::string Text(const Json& args) { return args.dump(-1, ' ', false, Json::error_handler_t::replace); }

// Compares ASCII ranges directly, so the result doesn't depend on the C locale. "billing-2"
// passes; an empty id, one over 64 characters or one with a slash or dot does not.
bool IsPlainSection(const std::string& section) {
    return !section.empty() && section.size() <= 64 && std::all_of(section.begin(), section.end(), [](char c) {
        return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') || c == '-' || c == '_';
    });
}

} // namespace

// Takes ownership of the log, which must not be null since every request dereferences it. Inside
// the initializers faqPage names the parameter, not the member.
LocalHelpDeskService::LocalHelpDeskService(std::unique_ptr<Analytics::CallLog> log, std::filesystem::path faqPage)
    : callLog(std::move(log)), faqPage(std::move(faqPage)) {}

LocalHelpDeskService::LocalHelpDeskService()
    : LocalHelpDeskService(std::make_unique<Analytics::JsonLinesFile>(Engine::Application::persistentDataPath() /
                                                                      "support" / "requests.jsonl"),
                           Engine::Application::dataPath() / "Support" / "FAQ.html") {}

void LocalHelpDeskService::Install(const std::string& apiKey, const std::string& domainName, const std::string& appId,
                                   const Config& installConfig) {
    log().Write({"install", Text(Json{{"apiKeySet", !apiKey.empty()},
                                      {"domainName", domainName},
                                      {"appId", appId},
                                      {"config", ConfigJson(installConfig)}})});
}

void LocalHelpDeskService::Login(const std::string& identifier, const std::string& name, const std::string& email,
                                 const std::string& authToken) {
    log().Write(
        {"login",
         Text(Json{
             {"identifier", identifier}, {"name", name}, {"email", email}, {"authTokenSet", !authToken.empty()}})});
}

void LocalHelpDeskService::RegisterDeviceToken(const std::string& token) {
    log().Write({"registerDeviceToken", Text(Json{{"token_length", token.size()}})});
}

void LocalHelpDeskService::ShowConversation(const Config& config) {
    log().Write({"showConversation", Text(Json{{"config", ConfigJson(config)}})});
    Engine::Log::Info("#HelpDesk# No support conversation on this desktop; the request is in the support log");
}

void LocalHelpDeskService::ShowFAQs(const Config& config) {
    log().Write({"showFAQs", Text(Json{{"config", ConfigJson(config)}})});
    Engine::Application::OpenURL(FaqAddress());
}

void LocalHelpDeskService::ShowFAQSection(const std::string& sectionId, const Config& config) {
    // The id is logged as given, even when FaqAddress leaves it out and the page opens without a
    // section.
    log().Write({"showFAQSection", Text(Json{{"sectionId", sectionId}, {"config", ConfigJson(config)}})});
    Engine::Application::OpenURL(FaqAddress(sectionId));
}

void LocalHelpDeskService::HandlePushNotification(const std::map<std::string, std::string>& data) {
    // The pairs may be the player's messages: their keys only.
    Json keys = Json::array();
    for (const auto& [key, value] : data) keys.push_back(key);
    log().Write({"handlePushNotification", Text(Json{{"keys", keys}})});
}

std::string LocalHelpDeskService::FaqAddress(const std::string& sectionId) const {
    // Normalizing works on the path's text alone, so "Support/../Support/FAQ.html" becomes
    // "Support/FAQ.html" without the file having to exist.
    std::string address = "file://" + std::filesystem::absolute(faqPage).lexically_normal().string();
    if (IsPlainSection(sectionId)) address += "#" + sectionId;
    return address;
}

} // namespace Platform::HelpDesk

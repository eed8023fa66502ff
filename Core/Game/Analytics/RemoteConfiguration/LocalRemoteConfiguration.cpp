/*
 * Reads a JSON file into a set of texts and serves them by key. LoadFile parses the text into a
 * separate FileContent and calls Apply only when all of it fits, so a refused file leaves the
 * current configuration as it was. Apply replaces the values and both ids before it calls a
 * listener, so a listener that asks for them sees the new ones. Nothing here locks, so calls
 * belong on the one thread the interface names for its event.
 */
#include "Core/Game/Analytics/RemoteConfiguration/LocalRemoteConfiguration.h"

#include "Platform/Engine/Application.h"
#include "Platform/Engine/FileUtil.h"
#include "Platform/Engine/Log.h"

#include <nlohmann/json.hpp>

#include <algorithm>
#include <optional>

namespace Tamsel::Analytics {
namespace {

using Platform::Engine::Log;
using nlohmann::json;

struct FileContent {
    LocalRemoteConfiguration::Values values;
    std::string testId;
    std::string variantId;
};

// Ids are stricter than the entries under values: a number such as 7 is refused with an error, not
// converted to text.
std::optional<std::string> IdText(const json& value, const char* key, std::string& error) {
    if (value.is_string()) return value.get<std::string>();
    error = std::string(key) + ": expected a text";
    return std::nullopt;
}

std::optional<FileContent> Parse(const std::string& text, std::string& error) {
    json root;
    try {
        root = json::parse(text);
    } catch (const json::exception& e) {
        error = std::string("not JSON: ") + e.what();
        return std::nullopt;
    }
    if (!root.is_object()) {
        error = "expected an object";
        return std::nullopt;
    }
    FileContent content;
    // An absent member leaves its field empty, so a file holding just {} is accepted, clears the
    // whole configuration and still tells the listeners.
    for (const auto& [key, value] : root.items()) {
        if (key == "testId" || key == "variantId") {
            std::optional<std::string> id = IdText(value, key.c_str(), error);
            if (!id) return std::nullopt;
            (key == "testId" ? content.testId : content.variantId) = std::move(*id);
        } else if (key == "values") {
            if (!value.is_object()) {
                error = "values: expected an object";
                return std::nullopt;
            }
            for (const auto& [name, entry] : value.items()) {
                // A string is taken with get because dump would keep its JSON quotes; dump turns 2
                // into "2" and true into "true".
                if (entry.is_string())
                    content.values.insert_or_assign(name, entry.get<std::string>());
                else if (entry.is_number() || entry.is_boolean())
                    content.values.insert_or_assign(name, entry.dump());
                else {
                    error = "values: " + name + ": expected a text, a number or a boolean";
                    return std::nullopt;
                }
            }
        } else {
            error = "unknown key \"" + key + "\"; expected testId, variantId or values";
            return std::nullopt;
        }
    }
    return content;
}

} // namespace

LocalRemoteConfiguration::LocalRemoteConfiguration()
    : LocalRemoteConfiguration(Platform::Engine::Application::persistentDataPath() / "remote_config.json") {}

LocalRemoteConfiguration::LocalRemoteConfiguration(std::filesystem::path file) : path(std::move(file)) {}

void LocalRemoteConfiguration::Initialize() {
    std::error_code ignored;
    // The error_code overload gives false instead of throwing when the lookup fails, so such a
    // path counts as having no file.
    if (!path.empty() && std::filesystem::exists(path, ignored)) LoadFile();
}

bool LocalRemoteConfiguration::LoadFile() {
    if (path.empty()) return false;
    std::optional<std::string> text = Platform::Engine::ReadFile(path);
    if (!text) {
        Log::Error("#Analytics# Remote config " + path.string() + " cannot be read");
        return false;
    }
    std::string error;
    std::optional<FileContent> content = Parse(*text, error);
    if (!content) {
        Log::Error("#Analytics# Remote config " + path.string() + " refused: " + error);
        return false;
    }
    Apply(std::move(content->values), std::move(content->testId), std::move(content->variantId));
    return true;
}

void LocalRemoteConfiguration::Apply(Values newValues, std::string newTestId, std::string newVariantId) {
    values = std::move(newValues);
    testId = std::move(newTestId);
    variantId = std::move(newVariantId);
    // Over a copy: a listener may add or remove listeners.
    const auto snapshot = listeners;
    for (const auto& [id, listener] : snapshot) {
        // The copy may hold a listener that an earlier one has just removed, so its id is looked
        // up in the live list first. A listener added during delivery is not in the copy and first
        // hears the next Apply.
        const bool stillThere =
            std::any_of(listeners.begin(), listeners.end(), [id = id](const auto& entry) { return entry.first == id; });
        if (stillThere) listener();
    }
}

int LocalRemoteConfiguration::AddUpdatedListener(Listener listener) {
    // Ids count up and are not reused after a removal, so an old id cannot remove a later
    // listener.
    const int id = nextListenerId++;
    listeners.emplace_back(id, std::move(listener));
    return id;
}

void LocalRemoteConfiguration::RemoveUpdatedListener(int id) {
    std::erase_if(listeners, [id](const auto& entry) { return entry.first == id; });
}

std::string LocalRemoteConfiguration::GetValue(std::string_view key, std::string_view defaultValue) const {
    // The map's std::less<> comparator lets find take the string_view without building a
    // std::string.
    auto found = values.find(key);
    return found == values.end() ? std::string(defaultValue) : found->second;
}

std::string LocalRemoteConfiguration::ContentAsText() const {
    json object = json::object();
    for (const auto& [key, value] : values) object[key] = value;
    // A value set by code may hold bytes that are no UTF-8; they must not make the log line throw.
    return object.dump(-1, ' ', false, json::error_handler_t::replace);
}

} // namespace Tamsel::Analytics

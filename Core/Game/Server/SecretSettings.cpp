/*
 * Turns one JSON file of secrets into a settings object, all or nothing. Load picks the path and
 * hands over to LoadFile, which reads the text, parses it, copies the required texts and then the
 * optional one. The first problem ends the run with a logged error and nullopt, so a caller gets
 * no half-filled object.
 */
#include "Core/Game/Server/SecretSettings.h"

#include "Platform/Engine/Application.h"
#include "Platform/Engine/FileUtil.h"
#include "Platform/Engine/Log.h"

#include <nlohmann/json.hpp>

namespace Tamsel::Core {

namespace {

void Fail(const std::filesystem::path& path, std::string_view what) {
    Platform::Engine::Log::Error("#Settings# Secrets file " + path.string() + ": " + std::string(what));
}

} // namespace

std::optional<SecretSettings> SecretSettings::Load() {
    return LoadFile(Platform::Engine::Application::dataPath() / std::filesystem::path(ResourcePath));
}

std::optional<SecretSettings> SecretSettings::LoadFile(const std::filesystem::path& path) {
    std::optional<std::string> text = Platform::Engine::ReadFile(path);
    if (!text) {
        Fail(path, "cannot be read.");
        return std::nullopt;
    }
    // With exceptions off, broken JSON gives a discarded value instead of a throw. That value is
    // not an object, so the check below catches it too, as it does an empty file.
    const nlohmann::json root = nlohmann::json::parse(*text, nullptr, /*allow_exceptions=*/false);
    if (!root.is_object()) {
        Fail(path, "is not a JSON object.");
        return std::nullopt;
    }
    SecretSettings settings;
    // The pointers lead into the local settings object, so it has to be declared before this
    // table.
    const std::pair<const char*, std::string*> fields[] = {
        {"saveEncodeKey", &settings.saveEncodeKey},
        {"saveSalt", &settings.saveSalt},
        {"serverHash", &settings.serverHash},
        {"serverHashPassPhrase", &settings.serverHashPassPhrase},
    };
    for (const auto& [key, field] : fields) {
        const auto found = root.find(key);
        // Presence and type are tested, not length: "" passes, while null or 5 fails.
        if (found == root.end() || !found->is_string()) {
            Fail(path, std::string("needs a text under \"") + key + "\".");
            return std::nullopt;
        }
        *field = found->get<std::string>();
    }
    // Optional: without it the desktop sign-in gives no proof, and the server links no platform account.
    if (const auto found = root.find("signInProofKey"); found != root.end()) {
        if (!found->is_string()) {
            Fail(path, "needs a text under \"signInProofKey\" when it has one.");
            return std::nullopt;
        }
        settings.signInProofKey = found->get<std::string>();
    }
    return settings;
}

} // namespace Tamsel::Core

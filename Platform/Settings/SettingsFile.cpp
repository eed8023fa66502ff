/*
 * Reads a settings text from the data folder and fills a record from it, as separate steps that
 * share a label for the file. Each refusal comes back as a message that starts with that label.
 */
#include "Platform/Settings/SettingsFile.h"

#include "Platform/Engine/Log.h"
#include "Platform/Engine/Resources.h"
#include "Platform/Fields/Document.h"

namespace Platform::Settings {

std::string SettingsFile::Label(std::string_view name) { return "Data/Settings/" + std::string(name) + ".json"; }

// label is set before the name is checked, so a refused name is reported too: "../Secrets" gives
// the path "Settings/../Secrets.json", which is rejected before anything is read.
std::optional<std::string> SettingsFile::ReadText(std::string_view name, std::string& label, std::string& error) {
    label = Label(name);
    const std::string path = "Settings/" + std::string(name) + ".json";
    if (!Engine::Resources::IsSafePath(path)) {
        error = label + ": not a settings file name";
        return std::nullopt;
    }
    std::string reason;
    std::optional<std::string> text = Engine::Resources::LoadText(path, &reason);
    if (!text) error = label + ": " + reason;
    return text;
}

// fields must describe the type that record points to, as void* carries no check. On false the
// record may be partly filled, so the caller drops it, as Parse does.
bool SettingsFile::ReadInto(std::string_view text, std::string_view label, void* record, const Fields::FieldSet& fields,
                            std::string& error) {
    std::string parseError;
    std::optional<Fields::Document> document = Fields::Document::Parse(text, parseError);
    if (!document) {
        error = std::string(label) + ": " + parseError;
        return false;
    }
    Fields::ReadContext context;
    if (!fields.Read(record, document->Root(), context)) {
        error = std::string(label) + ": " + context.error();
        return false;
    }
    return true;
}

void SettingsFile::LogRefusal(const std::string& error) { Engine::Log::Error("#Settings# " + error); }

} // namespace Platform::Settings

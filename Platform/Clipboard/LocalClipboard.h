#pragma once

#include "Platform/Clipboard/IClipboard.h"

#include <filesystem>

namespace Platform::Clipboard {

// The clipboard of a desktop: keeps the text and writes it to its file (clipboard.txt in the app's data
// folder), where a player or a tool can read it. A file that cannot be written is logged; the text is kept.
class LocalClipboard final : public IClipboard {
public:
    static std::filesystem::path DefaultFile();

    explicit LocalClipboard(std::filesystem::path file = DefaultFile()) : path(std::move(file)) {}

    void SetText(const std::string& text) override;
    std::string GetText() const override { return text; }
    const std::filesystem::path& file() const { return path; }

private:
    std::filesystem::path path;
    std::string text;
};

} // namespace Platform::Clipboard

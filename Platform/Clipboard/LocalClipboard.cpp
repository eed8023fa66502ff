/*
 * A new clipboard starts empty even when its file holds a text from an earlier run, since SetText
 * only writes the file and GetText answers from memory.
 */
#include "Platform/Clipboard/LocalClipboard.h"

#include "Platform/Engine/Application.h"
#include "Platform/Engine/FileUtil.h"
#include "Platform/Engine/Log.h"

namespace Platform::Clipboard {

std::filesystem::path LocalClipboard::DefaultFile() {
    return Engine::Application::persistentDataPath() / "clipboard.txt";
}

void LocalClipboard::SetText(const std::string& value) {
    text = value;
    if (!Engine::WriteFileAtomic(path, text))
        Engine::Log::Error("#Clipboard# Could not write the copied text to " + path.string());
}

} // namespace Platform::Clipboard

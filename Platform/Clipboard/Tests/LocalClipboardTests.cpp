/*
 * Checks the text in memory apart from the one on disk, once with a file that can be written and
 * once with one that cannot.
 */
#include "Platform/Clipboard/LocalClipboard.h"
#include "Platform/Engine/FileUtil.h"
#include "Platform/Testing/TemporaryFolder.h"

#include <gtest/gtest.h>

namespace {

TEST(LocalClipboard, KeepsTheLastTextAndWritesItToItsFile) {
    Platform::Testing::TemporaryFolder folder{"brovan_clipboard"};
    Platform::Clipboard::LocalClipboard clipboard(folder / "data" / "clipboard.txt");
    EXPECT_EQ(clipboard.GetText(), "");
    clipboard.SetText("first");
    clipboard.SetText("12345");
    EXPECT_EQ(clipboard.GetText(), "12345");
    // The fallback "none" makes a missing file fail the comparison.
    EXPECT_EQ(Platform::Engine::ReadFile(folder / "data" / "clipboard.txt").value_or("none"), "12345");
}

TEST(LocalClipboard, KeepsTheTextWhenItsFileCannotBeWritten) {
    Platform::Testing::TemporaryFolder folder{"brovan_clipboard"};
    // A plain file takes the name the clipboard needs for its folder, so the write inside SetText
    // cannot succeed.
    Platform::Engine::WriteFileAtomic(folder / "blocked", "a file, not a folder");
    Platform::Clipboard::LocalClipboard clipboard(folder / "blocked" / "clipboard.txt");
    clipboard.SetText("kept");
    EXPECT_EQ(clipboard.GetText(), "kept");
}

} // namespace

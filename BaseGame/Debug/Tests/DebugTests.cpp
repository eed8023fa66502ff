/*
 * Checks the logging facade, `Chop` and the line drawing by looking at what reaches the engine.
 * `LogCapture` holds the messages written during a test, and `DebugDraw::Lines` holds the lines
 * drawn.
 */
#include "BaseGame/Debug/Debug.h"
#include "Platform/Common/Object.h"
#include "Platform/Engine/DebugDraw.h"
#include "Platform/Engine/Log.h"

#include <gtest/gtest.h>

namespace {

using Platform::Engine::LogCapture;
using Tamsel::Debug;

class Sender : public Platform::Object {
public:
    std::string ToString() const override { return "sender"; }
};

TEST(DebugTest, PublicCallsWriteNothingInternalOnesWriteAsGiven) {
    LogCapture log;
    Debug::Log("public", 1, 2.0);
    Debug::LogErrorFormat("{0} {1}", "x");
    Debug::Assert(false, "nothing");
    EXPECT_TRUE(log.Messages().empty());

    Sender sender;
    // Only "{0}" is a placeholder; "{1}" and the lone brace must come through unchanged.
    Debug::InternalLogFormat("a {0} b {0} {1} {", &sender);
    Debug::InternalLogErrorFormat("{ not a format }");
    Debug::InternalLogAssert(false);
    // Two messages from three calls, since `InternalLogAssert` has an empty body. Fatal, because
    // the lines below index the list.
    ASSERT_EQ(log.Messages().size(), 2u);
    EXPECT_EQ(log.Messages()[0].message, "a sender b sender {1} {");
    EXPECT_EQ(log.Messages()[1].message, "{ not a format }");
}

TEST(DebugTest, DisableLogsSilencesTheEngineLog) {
    LogCapture log;
    Debug::DisableLogs();
    Debug::InternalLog("hidden");
    // Logging is switched back on before the checks, so the disabled state does not carry over
    // into later tests.
    Debug::EnableLogs();
    Debug::InternalLog("shown");
    ASSERT_EQ(log.Messages().size(), 1u);
    EXPECT_EQ(log.Messages()[0].message, "shown");
}

TEST(DebugTest, ChopCutsIntoPiecesOfTheLength) {
    EXPECT_EQ(Debug::Chop("abcdefg", 3), (std::vector<std::string>{"abc", "def", "g"}));
    EXPECT_EQ(Debug::Chop("abcdef", 3), (std::vector<std::string>{"abc", "def"}));
    EXPECT_TRUE(Debug::Chop("", 3).empty());
    EXPECT_TRUE(Debug::Chop("abc", 0).empty());
    EXPECT_TRUE(Debug::Chop("abc", -2).empty());
}

TEST(DebugTest, DrawLineReachesTheDebugViewAndIgnoresTheDistance) {
    // The line list is shared, so lines left by earlier code would upset the count below.
    Platform::Engine::DebugDraw::Clear();
    Debug::DrawLine({0, 0, 0}, {1, 0, 0});
    Debug::DrawLine({0, 0, 0}, {0, 1, 0}, {1, 0, 0, 1}, 99.0f);
    Debug::DrawRay(glm::vec3(0), glm::vec3(1));
    const auto& lines = Platform::Engine::DebugDraw::Lines();
    ASSERT_EQ(lines.size(), 2u);
    // No colour was passed for the first line, so it gets the engine's default, white.
    EXPECT_EQ(lines[0].color, glm::vec4(1.0f));
    EXPECT_EQ(lines[1].to, glm::vec3(0, 1, 0));
    EXPECT_EQ(lines[1].color, glm::vec4(1, 0, 0, 1));
}

} // namespace

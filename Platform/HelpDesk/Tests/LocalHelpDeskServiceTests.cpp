/*
 * Runs the desktop help desk against a real log file in a temporary folder, then reads the file
 * back. The calls come first, the log's lines are checked next, and the opened addresses last. The
 * recorded addresses are shared by the whole process, so they are cleared before and after.
 */
#include "Platform/Analytics/JsonLinesFile.h"
#include "Platform/Engine/Application.h"
#include "Platform/HelpDesk/LocalHelpDeskService.h"
#include "Platform/Testing/TemporaryFolder.h"

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include <fstream>
#include <string>
#include <vector>

namespace {

using namespace Platform::HelpDesk;

TEST(LocalHelpDeskService, AppendsEachRequestAndOpensTheBundledFaqPageWithoutWritingAnyCredential) {
    Platform::Testing::TemporaryFolder folder{"help_desk_local"};
    Platform::Engine::Application::ClearOpenedURLs();
    {
        // The inner block destroys the service, and the log it owns, before the file is read. The
        // page path holds a ".." on purpose, to show that the address comes out normalized.
        LocalHelpDeskService service(std::make_unique<Platform::Analytics::JsonLinesFile>(folder / "requests.jsonl"),
                                     folder / "Support" / ".." / "Support" / "FAQ.html");
        service.Install("API-KEY", "desk.example", "app",
                        {{"screenOrientation", 1}, {"formats", std::vector<std::string>{"token"}}});
        service.Login("player", "player", "", "AUTH-TOKEN");
        service.RegisterDeviceToken("PUSH-TOKEN");
        service.ShowFAQs({{"enableContactUs", std::string("always")}});
        service.ShowFAQSection("../../etc", {});
        service.ShowConversation({});
        EXPECT_EQ(service.PushOrigin(), "local-helpdesk");
    }
    std::ifstream in(folder / "requests.jsonl");
    std::vector<std::string> lines;
    for (std::string line; std::getline(in, line);) lines.push_back(line);
    // One line for each of the six requests; asking for the push origin writes none.
    ASSERT_EQ(lines.size(), 6u);
    for (const char* secret : {"API-KEY", "AUTH-TOKEN", "PUSH-TOKEN"})
        for (const std::string& line : lines) EXPECT_EQ(line.find(secret), std::string::npos) << secret;
    const nlohmann::json install = nlohmann::json::parse(lines[0]);
    EXPECT_EQ(install["args"]["config"], (nlohmann::json{{"screenOrientation", 1}, {"formats", {"token"}}}));
    // Lines follow call order, so index 2 is the device token's entry, and "PUSH-TOKEN" has 10
    // characters.
    EXPECT_EQ(nlohmann::json::parse(lines[2])["args"]["token_length"], 10);
    const std::string page = "file://" + (folder / "Support" / "FAQ.html").string();
    EXPECT_EQ(Platform::Engine::Application::openedURLs(), (std::vector<std::string>{page, page}))
        << "a section that is not a plain name adds nothing to the address";
    Platform::Engine::Application::ClearOpenedURLs();
}

} // namespace

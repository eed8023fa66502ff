/*
 * Exercises the call layer without network traffic: the parameters a call carries, what it
 * refuses, how calls are created and queued, how the settings pick the server and signing secret,
 * and how secrets stay out of reports. The CallBaseTest cases go through a ServerCallsContext and
 * set its session or clock before Make or Call, because each value is read at a definite moment.
 * No frame is stepped, so whatever Call adds must be in callParameters as soon as it returns. The
 * other cases build the tested object directly and need no container.
 */
#include "Core/Game/Json/IJsonSystem.h"
#include "Core/Game/Server/CallEcho.h"
#include "Core/Game/Server/CallSecuritySigner.h"
#include "Core/Game/Server/CallTextRedaction.h"
#include "Core/Game/Server/ServerCallDebugEntry.h"
#include "Core/Game/Server/StringCipher.h"
#include "Core/Game/Server/Testing/ServerCallsContext.h"
#include "Core/Game/Server/Tests/TestCalls.h"
#include "Core/Game/Server/WebCallDefaultScheduler.h"
#include "Core/Game/Server/WebCallJsonEngineEventsHandler.h"
#include "Platform/Engine/Application.h"
#include "Platform/Engine/Log.h"
#include "Platform/Settings/SettingsFile.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

using namespace Tamsel::Core;
using Tamsel::Core::Tests::CallTestEcho;
using Tamsel::Core::Tests::CallTestSessionAtCreation;
using Tamsel::Core::Tests::CallTestUpdateNick;
using Tamsel::Core::Tests::ServerCallsContext;
using Platform::Engine::LogCapture;
using Platform::Engine::LogType;

// Nothing answers here: these tests never let a frame run, so the calls stay queued.
class CallBaseTest : public ::testing::Test {
protected:
    ServerCallsContext context{"http://127.0.0.1:9/", "", Tamsel::Core::Tests::BindTestCalls};

    // Serializes with the container's own JSON system, so comparisons cover key order as well as
    // values. A failed serialization gives a text that equals no expected JSON, and the failing
    // comparison then shows the error.
    std::string Parameters(const CallBase& call) {
        auto text = context.container.Resolve<Tamsel::Json::IJsonSystem>().SerializeObject(call.callParameters);
        return text ? *text : "(no JSON: " + text.Error().ToString() + ")";
    }
};

TEST_F(CallBaseTest, ParametersKeepTheirPlacesAndTheCommonOnesComeLast) {
    // The offset is -34200 s, or -9.5 hours. The expected -9 pins truncation toward zero, where
    // rounding down would give -10.
    context.deviceClock.SetLocalOffsetSeconds(-(9 * 3600 + 1800)); // -9:30 sends -9
    // Has to come before Make, since this call class copies the session when it is created.
    context.settings.SetSession("s-1");

    auto atCreation = context.Make<CallTestSessionAtCreation>();
    atCreation->AddParameter("b", 1);
    atCreation->AddParameter("a", "x");
    atCreation->AddParameter("b", true); // replaced in place
    atCreation->AddParameter("list", std::vector<std::string>{"p", "q"});
    atCreation->Call(nullptr, nullptr);
    EXPECT_EQ(Parameters(*atCreation), R"({"session":"s-1","b":true,"a":"x","list":["p","q"],)"
                                       R"("version":0.1,"protocol_version":2,"os":"ANDROID","time_zone_diff":-9})");
    // Queuing costs no try: the count is still full because no attempt has begun.
    EXPECT_EQ(atCreation->leftTries(), CallBase::Tries);

    // Made before login, sent after: a class that takes the session when sent carries the new one, right
    // before the common parameters.
    context.settings.SetSession("");
    auto atSending = context.Make<CallTestUpdateNick>();
    auto beforeLogin = context.Make<CallTestSessionAtCreation>();
    context.settings.SetSession("s-2");
    atSending->SetNick("Nina");
    atSending->Call(nullptr, nullptr);
    EXPECT_EQ(Parameters(*atSending), R"({"nick":"Nina","session":"s-2",)"
                                      R"("version":0.1,"protocol_version":2,"os":"ANDROID","time_zone_diff":-9})");
    // This call was never sent, so it lacks the common parameters: Call adds them, not the
    // constructor. It also keeps the empty session from when it was made, although the settings
    // now hold "s-2".
    EXPECT_EQ(Parameters(*beforeLogin), R"({"session":""})");
}

TEST_F(CallBaseTest, OnceOnlySettersAndSecondSendsAreRefused) {
    LogCapture log;
    auto echo = context.Make<CallEcho>();
    ASSERT_NE(echo, nullptr);
    EXPECT_EQ(echo->command(), "echo");
    echo->SetVoice("first");
    // A refused setter logs an error and leaves the first value, which is why the JSON below still
    // says "first".
    echo->SetVoice("second");
    echo->Call(nullptr, nullptr);
    // The second send must not append the common parameters again; the expected JSON has each of
    // them once.
    echo->Call(nullptr, nullptr);
    // This test leaves the clock's offset alone, so the expected hour is computed from it. Integer
    // division truncates toward zero, the same rounding as in the -9:30 case.
    EXPECT_EQ(Parameters(*echo), R"({"voice":"first","version":0.1,"protocol_version":2,"os":"ANDROID",)"
                                 R"("time_zone_diff":)" +
                                     std::to_string(context.deviceClock.LocalOffsetSeconds() / 3600) + "}");
    EXPECT_TRUE(log.Contains("\"voice\" of the call \"echo\" may be set once only", LogType::Error));
    EXPECT_TRUE(log.Contains("\"echo\" cannot be sent: it was sent already", LogType::Error));
}

// A complete call class for which no creator is bound, so the missing registration is what makes
// the factory return null.
class CallNobodyRegistered : public CallBase {
public:
    static void Describe(Tamsel::Json::Members<CallNobodyRegistered>& m) { m.Base<CallBase>(); }
};

TEST_F(CallBaseTest, TheFactoryMakesOnlyRegisteredClasses) {
    LogCapture log;
    EXPECT_EQ(context.Make<CallNobodyRegistered>(), nullptr);
    EXPECT_TRUE(log.Contains("No call factory is registered for", LogType::Warning));
    auto first = context.Make<CallTestEcho>();
    auto second = context.Make<CallTestEcho>();
    ASSERT_TRUE(first && second);
    EXPECT_NE(first, second); // a new call each time, used once
    // A new call already reads as failed, so one that never gets a reply cannot be taken for a
    // success.
    EXPECT_EQ(first->result, RESULT_FATAL_ERROR);
    EXPECT_EQ(first->errorCode, -1);
}

TEST_F(CallBaseTest, TheParameterReportLeavesSecretsOutAndShortensTheBody) {
    auto call = context.Make<CallTestEcho>();
    const std::string body(100, 'B');
    // These four names vanish from the report altogether, key and value, whereas CallTextRedaction
    // keeps the key and replaces the value.
    for (const char* secret : {"session", "receipt", "key", "token"}) call->AddParameter(secret, "hidden");
    call->AddParameter("body", body);
    call->AddParameter("flag", true);
    call->AddParameter("n", 3);
    call->AddParameter("list", std::vector<std::string>{"a", "b"});
    // Values are reported as strings whatever their type: true becomes "true", 3 becomes "3" and
    // the list becomes its own JSON text with escaped quotes. The long body is cut to its
    // beginning plus its full length, and the order of adding is kept.
    EXPECT_EQ(call->ParameterReport(), R"({"body":"BBBBBBBBBBBBBBBBBBBBBBBB...<100 chars>","flag":"true","n":"3",)"
                                       R"("list":"[\"a\",\"b\"]"})");
}

// Takes whichever priority the test passes, normal ones included, by writing the inherited
// _priority before the call reaches the scheduler.
class CallUrgent : public CallTestEcho {
public:
    explicit CallUrgent(ePriority priority) { _priority = priority; }
};

TEST(WebCallDefaultSchedulerTest, UrgentCallsGoFirstThenEachQueueInOrder) {
    WebCallDefaultScheduler scheduler;
    auto n1 = std::make_shared<CallUrgent>(ePriority::PRIORITY_NORMAL);
    auto u1 = std::make_shared<CallUrgent>(ePriority::PRIORITY_URGENT);
    auto n2 = std::make_shared<CallUrgent>(ePriority::PRIORITY_NORMAL);
    auto u2 = std::make_shared<CallUrgent>(ePriority::PRIORITY_URGENT);
    // The kinds are added alternately, so plain first-in-first-out would give n1, u1, n2, u2. The
    // expected u1, u2, n1, n2 shows that both urgent calls overtake n1 while each kind keeps its
    // own order.
    for (const auto& call : {n1, u1, n2, u2}) scheduler.AddRequest(call);
    std::vector<std::shared_ptr<CallBase>> taken;
    while (auto next = scheduler.GetNextCallToProcess()) taken.push_back(next);
    // Shared pointers compare by identity, so these must be the very objects that were added.
    // Taking a call also removes it; otherwise the loop above would not end.
    EXPECT_EQ(taken, (std::vector<std::shared_ptr<CallBase>>{u1, u2, n1, n2}));
    scheduler.AddRequest(n1);
    scheduler.Clear();
    EXPECT_EQ(scheduler.GetNextCallToProcess(), nullptr);
}

TEST(CallNamesTest, RouteNamesAndWhatCountsAsAServerError) {
    // One leading slash is dropped, the other slashes become underscores and letters go to upper
    // case. "//X/y" loses its first slash, the second turns into "_", and the result is "_X_Y".
    for (const auto& [command, name] : std::vector<std::pair<std::string, std::string>>{
             {"/Spin/Launch", "SPIN_LAUNCH"}, {"User/Login", "USER_LOGIN"}, {"echo", "ECHO"}, {"//X/y", "_X_Y"}})
        EXPECT_EQ(WebCallJsonEngineEventsHandler::RouteName(command), name) << command;

    struct Case {
        int result;
        int errorCode;
        bool error;
    };
    // Result 1 is no error whatever code comes with it here (13, -1), and result 0 is one with
    // both codes tried. With result 2 the code decides: 99, 200 and 30100 are ordinary replies,
    // while 10, 101 and 1900 count as server errors.
    for (const Case c :
         {Case{1, 13, false}, Case{1, -1, false}, Case{2, 99, false}, Case{2, 200, false}, Case{2, 30100, false},
          Case{2, 1900, true}, Case{2, 101, true}, Case{0, -1, true}, Case{0, 4, true}, Case{2, 10, true}}) {
        CallTestEcho call;
        call.result = c.result;
        call.errorCode = c.errorCode;
        EXPECT_EQ(WebCallJsonEngine::IsServerReplyError(call), c.error) << c.result << "/" << c.errorCode;
    }
}

TEST(CoreServerSettingsTest, TheBuildChoosesTheServerAndTheSecretIsDecipheredOnce) {
    CoreServerSettings settings;
    settings.serverList[eSelectedServer::development] = "http://dev.example/";
    settings.serverList[eSelectedServer::production] = "https://game.example/";
    settings._selectedServer = eSelectedServer::development;
    settings._productionServer = eSelectedServer::production;
    // The build kind is shared by the whole process, so it is saved here and put back below. The
    // EXPECT checks in between do not stop the test on failure, so the restoring line is still
    // reached.
    const bool wasDevelopment = Platform::Engine::Application::isDevelopmentBuild();
    Platform::Engine::Application::SetDevelopmentBuild(true);
    // The entry point is appended straight to the list entry, which therefore has to end in a
    // slash.
    EXPECT_EQ(settings.serverURL(), "http://dev.example/index.php/");
    Platform::Engine::Application::SetDevelopmentBuild(false);
    EXPECT_EQ(settings.serverURL(), "https://game.example/index.php/");
    // One game server for everything, whichever kind the build picks.
    settings.UseServer("http://127.0.0.1:4711/");
    EXPECT_EQ(settings.serverURL(), "http://127.0.0.1:4711/index.php/");
    EXPECT_EQ(settings.S3URL(), "http://127.0.0.1:4711/bucket/");
    EXPECT_EQ(settings.GeoIpURL(), "http://127.0.0.1:4711/geoip");
    Platform::Engine::Application::SetDevelopmentBuild(true);
    EXPECT_EQ(settings.serverURL(), "http://127.0.0.1:4711/index.php/");
    Platform::Engine::Application::SetDevelopmentBuild(wasDevelopment);

    // The signature fixture of the wire protocol, checked against an independent MD5.
    const std::string data = R"({"id_user":"index10001","lang":"EN","country":"ND","IDFA":"","IDFV":"dev-1",)"
                             R"("version":0.1,"protocol_version":2,"os":"ANDROID","time_zone_diff":1})";
    // Made before the secret is set, and used again afterwards with a different digest: the signer
    // asks the settings for the secret when it signs, not when it is constructed.
    const CallSecuritySigner signer(settings);
    EXPECT_EQ(signer.Sign(data), "024254de098d1174254c569a035e4d00"); // no secret: the JSON alone
    EXPECT_FALSE(settings.hashAlreadyDecrypted());

    const std::string passPhrase = "Aa5Is1Kh8Ht2Og4Kd1De";
    settings.SetServerHash(StringCipher::Encrypt("test-signing-secret", passPhrase).value(), passPhrase);
    EXPECT_EQ(signer.Sign(data), "3a2906c97a1a3ba6b25fe3875988c64b");
    EXPECT_TRUE(settings.hashAlreadyDecrypted());
    // Drops the deciphered copy but not the enciphered text, so the next serverHash() call can
    // decipher it once more.
    settings.ClearDecryptedData();
    EXPECT_FALSE(settings.hashAlreadyDecrypted());
    EXPECT_EQ(settings.serverHash(), "test-signing-secret");

    // A wrong pass phrase still meets valid padding about once in 256 salts: take a text it refuses.
    std::string enciphered;
    // Ends because each Encrypt draws a new salt; with a fixed one, a text that happened to pass
    // would pass forever.
    do {
        enciphered = StringCipher::Encrypt("test-signing-secret", passPhrase).value();
    } while (StringCipher::Decrypt(enciphered, "Wrong1Wrong2Wrong3Wr").has_value());
    LogCapture log;
    settings.SetServerHash(enciphered, "Wrong1Wrong2Wrong3Wr");
    EXPECT_EQ(settings.serverHash(), "");
    // The second read must give the empty string without trying, and logging, again: the failure
    // is remembered just as a success is.
    EXPECT_EQ(settings.serverHash(), "");
    EXPECT_EQ(log.Count(LogType::Error), 1u); // once, naming neither value
    for (const auto& line : log.Messages()) EXPECT_EQ(line.message.find("Wrong1"), std::string::npos);
}

TEST(CoreServerSettingsTest, TheShippedFilesReadAndAnUnknownServerKindIsRefused) {
    const std::optional<CoreServerSettings> shipped = CoreServerSettings::Load();
    ASSERT_TRUE(shipped);
    EXPECT_EQ(shipped->serverList.size(), 5u);
    EXPECT_EQ(shipped->EntryPoint(), "index");
    std::string error;
    // The text is read over the defaults, so an entry it does not mention, such as local, keeps
    // its built-in address.
    const auto parsed = Platform::Settings::SettingsFile::Parse<CoreServerSettings>(
        R"({"serverList": {"production": "https://game.example/"}, "_productionServer": "production"})", "S", error);
    ASSERT_TRUE(parsed) << error;
    EXPECT_EQ(parsed->serverList.at(eSelectedServer::production), "https://game.example/");
    EXPECT_EQ(parsed->serverList.at(eSelectedServer::local), "http://127.0.0.1:8080/"); // the default kept
    // The whole file is refused for one unknown key, and the error gives the given name "S", the
    // path to the key and the accepted names.
    EXPECT_FALSE(
        Platform::Settings::SettingsFile::Parse<CoreServerSettings>(R"({"serverList": {"staging": "x"}})", "S", error));
    EXPECT_EQ(error, "S: serverList.staging: unknown key; expected one of local, development, production, "
                     "localhost, localhost2");
}

TEST(CallTextRedactionTest, SecretValuesAreLeftOutWhereverTheyStand) {
    const std::string body = "QUJDREVGR0hJSktMTU5PUFFSU1RVVldYWVo=QUJDREVGR0g=";
    struct Case {
        std::string text;
        std::string redacted;
    };
    for (const auto& [text, redacted] : std::vector<Case>{
             {R"({"session":"s-1","voice":"hi"})", R"({"session":"<redacted>","voice":"hi"})"},
             {R"({"a":{"receipt":"r","list":[{"token":"t"}]},"key" : 42})",
              R"({"a":{"receipt":"<redacted>","list":[{"token":"<redacted>"}]},"key" : "<redacted>"})"},
             {R"({"key":{"nested":"x"},"b":1})", R"({"key":"<redacted>","b":1})"},
             {R"({"\u0073ession":"s"})", R"({"\u0073ession":"<redacted>"})"},
             {R"({"voice":"session","note":"key: \"x\""})", R"({"voice":"session","note":"key: \"x\""})"},
             {R"({"body":")" + body + R"("})", R"({"body":"QUJDREVGR0hJSktMTU5PUFFS...<48 chars>"})"},
             {R"({"body":"short"})", R"({"body":"short"})"},
             {R"({"result":1,"session":"cut-sho)", R"({"result":1,"session":"<redacted>")"},
             {R"({"session":)", R"({"session":)"},
             {"<html><body>Proxy</body></html>", "<html><body>Proxy</body></html>"},
             {"", ""},
         })
        EXPECT_EQ(CallTextRedaction::Redact(text), redacted) << text;
}

TEST(ServerCallDebugEntryTest, TheReplyGivesTheCodesAndIsKeptRedacted) {
    ServerCallDebugEntry entry;
    // Both codes start at -99, a value that tells "no reply yet" apart from the codes a reply
    // brings.
    EXPECT_EQ((std::pair{entry.resultCode, entry.errorCode}), (std::pair{-99, -99}));
    entry.SetCall(R"({"session":"s-9","nick":"N"})");
    EXPECT_EQ(entry.call(), R"({"session":"<redacted>","nick":"N"})");
    entry.SetResponse(R"({"result":2,"errorCode":13,"session":"s-10"})");
    EXPECT_EQ((std::pair{entry.resultCode, entry.errorCode}), (std::pair{2, 13}));
    EXPECT_EQ(entry.response(), R"({"result":2,"errorCode":13,"session":"<redacted>"})");

    LogCapture log;
    entry.SetResponse("<html>busy</html>"); // no JSON object: nothing else changes
    entry.SetResponse(R"({"result":1,"session":"s-11)");
    EXPECT_EQ((std::pair{entry.resultCode, entry.errorCode}), (std::pair{2, 13}));
    // One warning for two bad replies: the HTML page passes silently, while the text that starts
    // as a JSON object and breaks off is reported. The codes of the last readable reply stay, and
    // even the broken text is redacted before it is logged.
    ASSERT_EQ(log.Count(LogType::Warning), 1u);
    EXPECT_TRUE(log.Contains("Unable to deserialize server reply:\n{\"result\":1,\"session\":\"<redacted>\""));
    EXPECT_FALSE(log.Contains("s-11"));
}

} // namespace

/*
 * Provides the call classes, and the recorder for their callbacks, that the engine tests send to
 * the local game server. Each class sets its route in the constructor, adds its parameters there
 * or through setters, and lists in a static Describe the reply members that are read into its
 * fields. BindTestCalls registers the classes in the container before a test asks for one. Outcome
 * then counts which callbacks ran and can log them into a list shared with other events.
 */
#pragma once

#include "Core/Game/Server/CallBase.h"
#include "Core/Game/Server/CallCreator.h"
#include "Core/Game/Server/CallSessionBinded.h"
#include "Core/Game/Server/CoreServerSettings.h"
#include "Platform/DI/DiContainer.h"

#include <string>
#include <vector>

namespace Tamsel::Core::Tests {

// Call classes for the tests, written as the catalogue writes its own.

// "Test/Echo" of the local server: the parameters as received and a count of these calls.
class CallTestEcho : public CallBase {
public:
    class Factory : public CallCreator<CallTestEcho> {};

    CallTestEcho() { _command = "Test/Echo"; }

    // Read from the reply. It grows by one with each echo call the server answers, so tests
    // compare two values rather than expect a fixed one.
    int sequence = 0;

    static void Describe(Json::Members<CallTestEcho>& m) {
        // The base members come along only through this call; without it, result and errorCode
        // would not be described for this class.
        m.Base<CallBase>();
        m("sequence", &CallTestEcho::sequence);
    }
};

// The same route with its one leading "/", which the engine drops.
class CallTestEchoWithSlash : public CallTestEcho {
public:
    class Factory : public CallCreator<CallTestEchoWithSlash> {};

    CallTestEchoWithSlash() { _command = "/Test/Echo"; }

    // The inherited Describe takes Members<CallTestEcho>, which is another type, so the subclass
    // has to pass the members on itself.
    static void Describe(Json::Members<CallTestEchoWithSlash>& m) { m.Base<CallTestEcho>(); }
};

// Takes the session when made, as most catalogue classes do.
class CallTestSessionAtCreation : public CallTestEcho {
public:
    class Factory : public CallCreator<CallTestSessionAtCreation> {};

    static void Describe(Json::Members<CallTestSessionAtCreation>& m) { m.Base<CallTestEcho>(); }

    // The session is read here, once, while the call is being made; a session set in the settings
    // later is not looked up again.
    void Inject(Platform::DI::DiContainer& container) override {
        CallTestEcho::Inject(container);
        AddParameter("session", container.Resolve<CoreServerSettings>().session());
    }
};

// The nested "player" object of the registration reply. It has a Describe of its own so that it
// can be read as a member of CallTestRegister.
struct TestPlayer {
    std::string id_user;
    static void Describe(Json::Members<TestPlayer>& m) { m("id_user", &TestPlayer::id_user); }
};

// Creates a player. The reply gives the session and the id_user that CallTestLogin needs to log
// the same player in again.
class CallTestRegister : public CallBase {
public:
    class Factory : public CallCreator<CallTestRegister> {};

    CallTestRegister() {
        _command = "User/Register";
        for (const char* name : {"device", "lang", "country", "IDFA", "IDFV"}) AddParameter(name, "test");
    }

    std::string session;
    TestPlayer player;

    static void Describe(Json::Members<CallTestRegister>& m) {
        m.Base<CallBase>();
        m("session", &CallTestRegister::session);
        m("player", &CallTestRegister::player);
    }
};

// Unlike the registration it sends no "device", and SetIdUser has to be called before the call is
// sent.
class CallTestLogin : public CallBase {
public:
    class Factory : public CallCreator<CallTestLogin> {};

    CallTestLogin() {
        _command = "User/Login";
        for (const char* name : {"lang", "country", "IDFA", "IDFV"}) AddParameter(name, "test");
    }
    void SetIdUser(const std::string& id) { AddParameter("id_user", id); }

    std::string session;

    static void Describe(Json::Members<CallTestLogin>& m) {
        m.Base<CallBase>();
        m("session", &CallTestLogin::session);
    }
};

// "User/UpdateNick", taking the session when sent.
class CallTestUpdateNick : public CallSessionBinded {
public:
    class Factory : public CallCreator<CallTestUpdateNick> {};

    CallTestUpdateNick() { _command = "User/UpdateNick"; }
    void SetNick(const std::string& nick) { AddParameterOnce("nick", nick); }

    static void Describe(Json::Members<CallTestUpdateNick>& m) { m.Base<CallSessionBinded>(); }
};

// Each class that a test makes through the context needs its line here. The function is inline so
// that several sources can include this header.
inline void BindTestCalls(Platform::DI::DiContainer& container) {
    CallFactory::BindCreatorOf<CallTestEcho>(container);
    CallFactory::BindCreatorOf<CallTestEchoWithSlash>(container);
    CallFactory::BindCreatorOf<CallTestSessionAtCreation>(container);
    CallFactory::BindCreatorOf<CallTestRegister>(container);
    CallFactory::BindCreatorOf<CallTestLogin>(container);
    CallFactory::BindCreatorOf<CallTestUpdateNick>(container);
}

// What a call's callbacks saw.
struct Outcome {
    // Counts rather than flags, so a callback that runs twice shows up in the tests.
    int ok = 0;
    int fail = 0;
    // The test's own log: "ok <tag>", "fail <tag>".
    std::vector<std::string>* order = nullptr;
    // Read when a callback runs, not when Ok() or Fail() is called.
    std::string tag;

    // The callback keeps a pointer to this Outcome, so the Outcome must stay in place until the
    // call has ended or been dropped.
    CallBase::Callback Ok() {
        return [this](CallBase&) {
            ++ok;
            if (order) order->push_back("ok " + tag);
        };
    }
    CallBase::Callback Fail() {
        return [this](CallBase&) {
            ++fail;
            if (order) order->push_back("fail " + tag);
        };
    }
    // Stays false when the engine withholds both callbacks; a test of that case has to wait for
    // something else, such as a later call.
    bool done() const { return ok + fail > 0; }
};

} // namespace Tamsel::Core::Tests

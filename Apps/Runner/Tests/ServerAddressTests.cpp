/*
 * Runs NormalizeServerAddress over two tables, one of addresses with their normalized form and one
 * of refused texts with a piece of the expected message. The rows cover the closing slash,
 * bracketed IPv6 hosts, and each kind of refusal.
 */
#include "Apps/Runner/ServerAddress.h"

#include <gtest/gtest.h>

namespace {

TEST(ServerAddressTest, AcceptsAWebAddressAndEndsItWithASlash) {
    const std::pair<const char*, const char*> cases[] = {
        {"http://127.0.0.1:8080", "http://127.0.0.1:8080/"},
        {"http://127.0.0.1:8080/", "http://127.0.0.1:8080/"},
        {"https://game.example/api", "https://game.example/api/"},
        {"http://[::1]:9000", "http://[::1]:9000/"},
        {"http://localhost", "http://localhost/"},
    };
    for (const auto& [text, expected] : cases) {
        std::string error;
        const auto address = Brovan::App::NormalizeServerAddress(text, error);
        // An ASSERT, since the next line dereferences the optional: a refused address ends the
        // test here, while a wrong result lets the later rows run.
        ASSERT_TRUE(address) << text << ": " << error;
        EXPECT_EQ(*address, expected);
    }
}

TEST(ServerAddressTest, RefusesWhatIsNotAPlainServerAddress) {
    const std::pair<const char*, const char*> cases[] = {
        {"", "http://"},
        {"127.0.0.1:8080", "http://"},
        {"ftp://host/", "http://"},
        {"http://", "no host"},
        {"http://:8080/", "no host"},
        {"http://host:0/", "bad port"},
        {"http://host:70000/", "bad port"},
        {"http://host:80a/", "bad port"},
        {"http://host:/", "bad port"},
        {"http://user:pw@host/", "user name"},
        {"http://host/a b", "space"},
        {"http://host/?x=1", "query"},
        {"http://host/#top", "fragment"},
    };
    for (const auto& [text, reason] : cases) {
        // Made anew for each row, so that a message left by an earlier row cannot satisfy the
        // search below.
        std::string error;
        EXPECT_FALSE(Brovan::App::NormalizeServerAddress(text, error)) << text;
        EXPECT_NE(error.find(reason), std::string::npos) << text << ": " << error;
    }
}

} // namespace

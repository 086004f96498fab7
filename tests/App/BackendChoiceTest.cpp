/*
 * Runs BackendChoice::Choose over pairs of command-line and environment values, checking the URL
 * it settles on and whether it refuses. Two last calls check that a refusal names the source of
 * the bad value.
 */
#include "BackendChoice.h"

#include <gtest/gtest.h>

namespace {

TEST(BackendChoiceTest, TheCommandLineComesBeforeTheEnvironmentAndOnlyAServerUrlIsTaken) {
    struct Case {
        const char* commandLine;
        const char* environment;
        const char* url;
        bool refused;
    };
    // An empty command line falls through to the environment, and when that is unset or empty too,
    // the URL is empty without a refusal. In the last row a good command line wins, so the bad
    // environment value causes none.
    const Case cases[] = {
        {"", nullptr, "", false},
        {"", "", "", false},
        {"", "http://127.0.0.1:8080", "http://127.0.0.1:8080", false},
        {"https://backend.example.com", "http://127.0.0.1:8080", "https://backend.example.com", false},
        {"127.0.0.1:8080", nullptr, "", true},
        {"", "ftp://127.0.0.1", "", true},
        {"", "http://", "", true},
        {"http:///path", nullptr, "", true},
        {"http://host name", nullptr, "", true},
        {"http://127.0.0.1:8080", "not a url", "http://127.0.0.1:8080", false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.commandLine) + " | " + (c.environment ? c.environment : "(unset)"));
        const BackendChoice chosen = BackendChoice::Choose(c.commandLine, c.environment);
        EXPECT_EQ(chosen.url, c.url);
        EXPECT_EQ(!chosen.refused.empty(), c.refused) << chosen.refused;
    }
    EXPECT_NE(BackendChoice::Choose("", "ftp://x").refused.find("RINGWORD_BACKEND"), std::string::npos);
    EXPECT_NE(BackendChoice::Choose("x", nullptr).refused.find("--backend"), std::string::npos);
}

}  // namespace

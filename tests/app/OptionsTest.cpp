/*
 * Runs the same command lines through the option readers of two programs and expects the same
 * answer: a named data directory is taken over as given, and an empty one is refused with an
 * exception.
 */
#include "app/Options.h"
#include "tools/playtest/Options.h"

#include <gtest/gtest.h>

namespace {

/// The data directory that each program's command line asks for.
using DataDirectoryOf = std::function<std::filesystem::path(std::vector<std::string>)>;

// The pointers lead into the strings of `words`, so `words` must outlive the result and must not
// be changed while it is in use.
std::vector<char*> Arguments(std::vector<std::string>& words) {
    std::vector<char*> arguments;
    for (std::string& word : words) {
        arguments.push_back(word.data());
    }
    return arguments;
}

TEST(OptionsTest, TheGameAndThePlaytestToolRefuseAnEmptyDataDirectory) {
    const std::pair<const char*, DataDirectoryOf> programs[] = {
        {"game",
         [](std::vector<std::string> words) {
             return ReadOptions(static_cast<int>(words.size()), Arguments(words).data())->dataDirectory;
         }},
        {"playtest",
         [](std::vector<std::string> words) {
             return Playtest::ReadOptions(static_cast<int>(words.size()), Arguments(words).data())->app.dataDirectory;
         }},
    };
    for (const auto& [program, dataDirectoryOf] : programs) {
        EXPECT_EQ(dataDirectoryOf({program, "--data-dir", "saves"}), "saves") << program;
        EXPECT_THROW(dataDirectoryOf({program, "--data-dir", ""}), std::invalid_argument) << program;
    }
}

}

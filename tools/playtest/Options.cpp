/*
 * Turns the command line into the driver's options: CLI11 fills in plain values first, then the
 * seed and the size are parsed from their text.
 */
#include "tools/playtest/Options.h"

#include "engine/core/Screen.h"
#include "engine/core/Seed.h"

#include <CLI/CLI.hpp>

namespace Playtest {

std::optional<Driver::Options> ReadOptions(int argc, char** argv) {
    Driver::Options options;
    std::string dataDirectory;
    std::string seed = "1";
    std::string size = "540x960";

    CLI::App parser("Runs Pecking Order with no window: one command a line in, one line of JSON out.\n"
                    "The commands are in docs/playtest.md.",
                    "playtest");
    parser.add_option("--data-dir", dataDirectory, "Default: a new temporary directory")->type_name("DIR");
    parser.add_option("--seed", seed)->type_name("N")->capture_default_str();
    parser.add_option("--size", size)->type_name("WxH")->capture_default_str();
    parser.add_option("--fps", options.framesPerSecond)->check(CLI::Range(10, 1000))->capture_default_str();
    try {
        parser.parse(argc, argv);
    } catch (const CLI::Success& help) {
        // A request for help arrives as an exception too; exit prints the text and returns,
        // without ending the process. Other parse errors are not caught here and go on to the
        // caller.
        parser.exit(help);
        return std::nullopt;
    }
    // As the game does: a directory that is named must have a name, or nothing would be kept.
    if (parser.count("--data-dir") > 0 && dataDirectory.empty()) {
        throw std::invalid_argument("--data-dir: the name is empty");
    }
    // Empty here means that the option was not given, as an empty name has thrown above.
    options.app.dataDirectory = dataDirectory;
    options.app.seed = ParseSeed(seed);
    options.app.screenSize = Screen::ParseSize(size);
    return options;
}

}

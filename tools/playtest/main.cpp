#include "engine/core/Screen.h"
#include "engine/core/Seed.h"
#include "engine/core/TemporaryDirectory.h"
#include "tools/playtest/driver/Commands.h"
#include "tools/playtest/driver/Driver.h"

#include <CLI/CLI.hpp>

#include <iostream>

namespace {

int Run(int argc, char** argv) {
    Playtest::Driver::Options options;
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
        return parser.exit(help);
    }

    std::optional<TemporaryDirectory> scratch;
    options.app.dataDirectory = dataDirectory.empty() ? scratch.emplace().Path().string() : dataDirectory;
    options.app.seed = ParseSeed(seed);
    options.app.screenSize = Screen::ParseSize(size);
    Playtest::Driver driver(options);
    for (std::string line; std::getline(std::cin, line);) {
        std::cout << Playtest::RunCommand(driver, line).Dump() << std::endl;
    }
    return driver.HadFault() ? 1 : 0;
}

}

int main(int argc, char** argv) {
    try {
        return Run(argc, argv);
    } catch (const std::exception& error) {
        std::cerr << "playtest: " << error.what() << '\n';
        return 1;
    }
}

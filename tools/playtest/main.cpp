/*
 * Drives one game by commands from standard input, answering each line on standard output, and
 * exits with 1 if the game had a fault or an exception got out.
 */
#include "engine/core/TemporaryDirectory.h"
#include "tools/playtest/Options.h"
#include "tools/playtest/driver/Commands.h"

#include <iostream>

namespace {

int Run(int argc, char** argv) {
    std::optional<Playtest::Driver::Options> options = Playtest::ReadOptions(argc, argv);
    if (!options) {
        return 0;
    }
    // Declared before the driver, so it is destroyed after it and the directory outlasts the game.
    std::optional<TemporaryDirectory> scratch;
    if (options->app.dataDirectory.empty()) {
        options->app.dataDirectory = scratch.emplace().Path();
    }
    Playtest::Driver driver(*std::move(options));
    for (std::string line; std::getline(std::cin, line);) {
        // `std::endl` flushes, so a program at the other end of a pipe gets its answer before it
        // sends more.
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

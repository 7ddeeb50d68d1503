/*
 * Runs the game with the options given, ends with 0 when only help was wanted, and turns an
 * exception into one line on stderr and status 1.
 */
#include "app/GameWindow.h"
#include "app/Options.h"

#include <fmt/core.h>

#include <cstdio>

int main(int argc, char** argv) {
    try {
        if (const std::optional<App::Setup> setup = ReadOptions(argc, argv)) {
            GameWindow(*setup).Run();
        }
        return 0;
    } catch (const std::exception& error) {
        fmt::print(stderr, "pecking-order: {}\n", error.what());
        return 1;
    }
}

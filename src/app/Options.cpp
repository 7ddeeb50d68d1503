/*
 * Turns the command line into an `App::Setup`. Each option starts as text holding its default,
 * parsing overwrites those that were given, and the seed and size are converted only at the end,
 * so defaults and user input pass through the same checks.
 */
#include "app/Options.h"

#include "engine/core/Screen.h"
#include "engine/core/Seed.h"

#include <CLI/CLI.hpp>

#include <cstdlib>
#include <random>

namespace {

std::filesystem::path DefaultDataDirectory() {
    const char* dataHome = std::getenv("XDG_DATA_HOME");
    // The XDG rules tell programs to ignore a relative path here, so an unset, empty or relative
    // value falls through to `HOME`.
    if (dataHome && std::filesystem::path(dataHome).is_absolute()) {
        return std::filesystem::path(dataHome) / "pecking-order";
    }
    const char* home = std::getenv("HOME");
    // Without `HOME` the directory lies under the current one.
    return std::filesystem::path(home ? home : ".") / ".local/share/pecking-order";
}

}

std::optional<App::Setup> ReadOptions(int argc, char** argv) {
    std::string dataDirectory = DefaultDataDirectory();
    std::string size = "540x960";
    std::string seed = std::to_string(std::random_device()());

    CLI::App options("Pecking Order: cartoon chickens, short games, one winner.\n"
                     "The mouse is a finger. WASD or the arrows drag the joystick, and Space jumps.",
                     "pecking-order");
    options.add_option("--data-dir", dataDirectory, "Where progress is saved")->type_name("DIR")->capture_default_str();
    options.add_option("--size", size, "The window, in pixels")->type_name("WxH")->capture_default_str();
    // Unlike the others it shows no default in the help, since that is a new random number at each
    // start.
    options.add_option("--seed", seed, "Makes chance repeat")->type_name("N");
    try {
        options.parse(argc, argv);
    } catch (const CLI::Success& help) {
        // CLI11 reports a request for help by throwing `CLI::Success`, and `exit` prints the text.
        // Real parse errors are not caught here and go up to the caller.
        options.exit(help);
        return std::nullopt;
    }
    if (dataDirectory.empty()) {
        throw std::invalid_argument("--data-dir: the name is empty");
    }
    return App::Setup{.dataDirectory = dataDirectory,
                      .seed = ParseSeed(seed),
                      .screenSize = Screen::ParseSize(size),
                      .launchDate = std::chrono::system_clock::now()};
}

/*
 * Looks up the command by name, creates the directory and lets the command's function draw into
 * it, with exit code 0 for success, 1 for a standard exception and 2 for wrong usage.
 */
#include "tools/pictures/SkinPictures.h"
#include "tools/pictures/WeaponPictures.h"

#include <fmt/core.h>

namespace {

struct Command {
    std::string_view name, purpose;
    void (*write)(Studio&, const std::filesystem::path& directory);
};

constexpr Command kCommands[] = {
    {"skins", "the preview and death pictures that belong in assets/pictures/skins", WriteSkinPictures},
    {"weapons", "the pictures that belong in assets/pictures/weapons", WriteWeaponPictures},
    {"sheets", "contact sheets of all skins and clips, to judge them by", WriteCharacterSheets},
};

int PrintUsage() {
    fmt::print(stderr, "Usage: pictures COMMAND DIRECTORY\nDraws the game's real models into PNG files.\n");
    for (const Command& command : kCommands) {
        fmt::print(stderr, "  {:8}{}\n", command.name, command.purpose);
    }
    return 2;
}

}

int main(int argc, char** argv) try {
    // A wrong number of arguments and an unknown name both give the table's end, so one test
    // serves for both.
    const auto* command = argc == 3 ? std::ranges::find(kCommands, argv[1], &Command::name) : std::end(kCommands);
    if (command == std::end(kCommands)) {
        return PrintUsage();
    }
    std::filesystem::create_directories(argv[2]);
    Studio studio;
    command->write(studio, argv[2]);
    return 0;
} catch (const std::exception& error) {
    fmt::print(stderr, "pictures: {}\n", error.what());
    return 1;
}

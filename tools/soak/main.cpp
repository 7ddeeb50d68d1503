/*
 * Runs one soak trial chosen on the command line and turns its verdict into the exit code. Each
 * subcommand binds its arguments to locals of main, and its callback, fired inside parse, runs the
 * trial and stores the result in passed.
 */
#include "tools/soak/Trials.h"

#include <CLI/CLI.hpp>

int main(int argc, char** argv) {
    double hours = 0;
    int count = 0;
    std::uint64_t seed = 1;
    bool passed = false;

    CLI::App parser("Long trials of Pecking Order, with no window.", "soak");
    parser.require_subcommand(1);
    // The subcommands can share count because exactly one runs. trial is captured by value, since
    // the parameter is gone by the time parse fires the callback.
    const auto counted = [&](const char* name, const char* description, bool (*trial)(int)) {
        parser.add_subcommand(name, description)
            ->callback([&, trial] { passed = trial(count); })
            ->add_option("count", count)
            ->required();
    };
    CLI::App* random = parser.add_subcommand("random", "The random player, for hours of the game's time");
    random->add_option("hours", hours)->required();
    random->add_option("--seed", seed, "Of the first launch");
    random->callback([&] { passed = Soak::PlayAtRandom(hours, seed); });
    counted("rounds", "Entities and memory over that many rounds", Soak::ChainRounds);
    counted("kills", "Stored progress over a kill at each write of every step, and that many at random moments",
            [](int times) {
                // Stored first so that a failure here doesn't short-circuit the random kills; both
                // always run.
                const bool isWholeAtEveryWrite = Soak::KillAtEveryWrite();
                return Soak::KillAtRandom(times) && isWholeAtEveryWrite;
            });
    counted("wins", "The autopilots over that many seeds", Soak::CountWins);
    parser.add_subcommand("mix", "The rendered sound of every game")->callback([&] {
        passed = Soak::ListenToRounds();
    });
    std::string directory;
    parser.add_subcommand("sounds", "Each sound alone as the mix plays it, into DIR as WAV files")
        ->callback([&] { passed = Soak::RenderEachSound(directory); })
        ->add_option("DIR", directory)
        ->required();

    try {
        parser.parse(argc, argv);
    } catch (const CLI::ParseError& error) {
        // Asking for help also arrives here, and exit prints it and returns 0.
        return parser.exit(error);
    } catch (const std::exception& error) {
        fmt::print(stderr, "soak: {}\n", error.what());
    }
    // A trial that threw never assigned passed, so it ends as 1.
    return passed ? 0 : 1;
}

/*
 * Plays screens and games through the playtest driver and prints a table row of what the frames of
 * each cost. Without --here, main only directs: MeasureAll starts this program again for each row,
 * and MeasureAllInXvfb starts it with --window on a virtual display, where it again starts a
 * process for each row. With --here, the process measures the named rows itself: Run launches a
 * game under a FrameMeter, opens the subject, runs it, and takes the meter's frames after each
 * phase.
 */
#include "content/characters/SkinModels.h"
#include "engine/audio/AudioSystem.h"
#include "engine/core/TemporaryDirectory.h"
#include "engine/render/BlobShadow.h"
#include "foundation/characters/CharacterAnimController.h"
#include "minigame/round/GamePlayManager.h"
#include "tools/benchmarks/game/Report.h"
#include "tools/playtest/autopilots/Autopilots.h"

#include <CLI/CLI.hpp>

#include <spawn.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

namespace {

using Playtest::Driver;

constexpr double kScreenSeconds = 10;
/// Lets a panel slide in, or a round show its last moments.
constexpr double kSettleSeconds = 0.5;

/// A row of the table.
struct Subject {
    std::string name;
    /// From the home screen.
    std::function<void(Driver&)> open;
    std::function<void(Driver&)> run = [](Driver& driver) { driver.Wait(kScreenSeconds); };
};

Subject Menu(std::string name, std::string_view button) {
    // The lambda keeps the view and not the text, so the button's name must outlive the subject,
    // as a literal does.
    return {std::move(name), [button](Driver& driver) {
                driver.Tap(button);
                driver.Wait(kSettleSeconds);
            }};
}

/// The green light's round, with nine more chickens running on the spot by the fences: thirty animated chickens,
/// and the doll and her guards besides, on a dressed stage.
void AddOnlookers(Driver& driver) {
    constexpr std::array kModels{"hen", "hatchling", "chef", "cowboy", "punk", "diver", "pirate", "viking", "ninja"};
    Entity& round = MiniGame::RunningGame()->GetEntity();
    // Even positions stand at negative x and odd ones at positive x, two to a row. Position 5, the
    // diver, has side 1 and row 2, so it stands at x 6.8 and z -4 + 4.4 = 0.4.
    for (std::size_t i = 0; i < kModels.size(); ++i) {
        const float side = i % 2 == 0 ? -1.0f : 1.0f;
        const std::size_t row = i / 2;
        const Vec3 place{side * 6.8f, 0, -4.0f + 2.2f * static_cast<float>(row)};
        auto& chicken = Instantiate(FindSkinModel(kModels[i]), round, {.position = place, .euler = {0, -side * 90, 0}});
        chicken.GetEntity().Add<BlobShadow>({});
        chicken.TransitionCharacterState(CharacterAnimState::RUN);
    }
    // This frame is run while the subject is still opening, so the first frame of the new
    // characters counts there and not in the running time.
    driver.Frame();
}

// main calls this before it parses the options, for the names alone; with --here it calls it
// again, so that the rounds capture the length that was asked for.
std::vector<Subject> Subjects(double longestRound) {
    std::vector<Subject> subjects{{"Home", [](Driver&) {}}, Menu("Shop", "shop"), Menu("GameList", "games")};
    subjects.push_back({"WinPanel", [](Driver& driver) {
                            driver.Open(MiniGameMode::TUG_OF_WAR);
                            driver.WinRound();
                            driver.Until("continue");
                        }});
    subjects.push_back({"ThirtyCharacters",
                        [](Driver& driver) {
                            driver.Open(MiniGameMode::GREEN_LIGHT_RED_LIGHT);
                            AddOnlookers(driver);
                        },
                        [longestRound](Driver& driver) { driver.PlayFor(Playtest::Goal::Win, longestRound); }});
    for (const Playtest::PlayableGame& game : Playtest::PlayableGames()) {
        // The lambda refers to the table's entry, so the games behind PlayableGames must outlive
        // the subjects.
        subjects.push_back({std::string(ToString(game.mode)), [&game](Driver& driver) { driver.Open(game.mode); },
                            [longestRound](Driver& driver) {
                                driver.PlayFor(Playtest::Goal::Win, longestRound);
                                driver.Wait(kSettleSeconds);
                            }});
    }
    return subjects;
}

/// A first launch, with a save file. When it is drawn it is also heard, as in the window.
struct Launch {
    explicit Launch(Drawing drawing)
        : driver({.app = {.dataDirectory = data.Path()},
                  .log = [](Log::Level, std::string_view) {},
                  .beforeLaunch =
                      [drawing] {
                          if (drawing != Drawing::Off) {
                              System::Get<AudioSystem>().OpenDevice();
                          }
                      },
                  .window = drawing == Drawing::Window}),
          meter(driver, drawing) {}

    // The order of the members matters: the directory exists before the driver that uses it, and
    // the meter, which hooks into the driver, is made last and destroyed first.
    TemporaryDirectory data;
    Driver driver;
    FrameMeter meter;
};

double PeakMegabytes() {
    rusage usage{};
    getrusage(RUSAGE_SELF, &usage);
    // Linux gives ru_maxrss in units of 1024 bytes, so 200000 becomes 204.8 MB. It is the peak of
    // the whole process and never falls again.
    return static_cast<double>(usage.ru_maxrss) * 1024 / 1e6;
}

Measurement Run(const Subject& subject, Drawing drawing) {
    Launch launch(drawing);
    launch.driver.Frame();
    // Drops the frame just run, so that loadingHome holds only the frames from there to the home
    // screen.
    launch.meter.Take();
    launch.driver.Until("quick_play");
    launch.driver.Frame();
    std::vector<FrameCost> loadingHome = launch.meter.Take();

    Measurement measurement;
    subject.open(launch.driver);
    measurement.opening = launch.meter.Take();
    // Opening the Home row runs no frame, so the frames that loaded the home screen are taken
    // instead. The report needs at least one.
    if (measurement.opening.empty()) {
        measurement.opening = std::move(loadingHome);
    }
    subject.run(launch.driver);
    measurement.running = launch.meter.Take();
    measurement.peakMegabytes = PeakMegabytes();
    if (drawing != Drawing::Off) {
        // The bare frames come last because they disable the game's cameras, and after the peak of
        // memory is read, so that they do not add to it.
        measurement.bare = launch.meter.TakeBareFrames();
    }
    return measurement;
}

void Measure(const Subject& subject, bool inWindow) {
    if (inWindow) {
        PrintWindowRow(subject.name, Run(subject, Drawing::Window));
        return;
    }
    Measurement measurement = Run(subject, Drawing::On);
    // The subject is played a second time from a new launch, without drawing or sound, and only
    // its running frames are used. The memory figure stays that of the drawn run.
    measurement.undrawn = Run(subject, Drawing::Off).running;
    PrintRow(subject.name, measurement);
}

[[noreturn]] void DrawFirstFrameAndQuit() {
    Launch launch(Drawing::On);
    launch.driver.Frame();
    // _Exit runs no destructors, so the temporary directory has to be removed by hand first.
    std::filesystem::remove_all(launch.data.Path());
    std::_Exit(0); // Shutting down is no part of the time to start.
}

/// Runs `words`, the first of which is looked up on the path, and throws unless it succeeds.
void Spawn(std::vector<std::string> words) {
    // posix_spawnp takes an array of pointers that ends with a null. They point into `words`,
    // which must not change before the call.
    std::vector<char*> pointers;
    for (std::string& word : words) {
        pointers.push_back(word.data());
    }
    pointers.push_back(nullptr);
    // Text still in this process's buffer would otherwise come out after the child's, and a
    // heading would land below its rows.
    std::fflush(stdout);
    pid_t child = 0;
    int status = 0;
    // The status is 0 only for a normal exit with code 0, so a child that fails or is killed by a
    // signal ends the whole run.
    if (posix_spawnp(&child, pointers[0], nullptr, nullptr, pointers.data(), environ) != 0 ||
        waitpid(child, &status, 0) != child || status != 0) {
        throw std::runtime_error(fmt::format("The run with {} failed", words.back()));
    }
}

/// A new process has nothing cached, and a peak of memory of its own.
void RunAgainWith(std::vector<std::string> arguments) {
    arguments.insert(arguments.begin(), std::filesystem::read_symlink("/proc/self/exe"));
    Spawn(std::move(arguments));
}

void MeasureAll(const std::vector<std::string>& names, double longestRound, bool inWindow) {
    // Without --here, each child would start children of its own without end.
    std::vector<std::string> rowArguments{"--seconds", std::to_string(longestRound), "--here"};
    if (inWindow) {
        rowArguments.emplace_back("--window");
        PrintWindowHeading();
    } else {
        // The clock runs from before the child starts until it has quit, so loading the program
        // counts too.
        const Stopwatch watch;
        RunAgainWith({"--first-frame"});
        fmt::print("From launch to the first frame: {:.0f} ms\n\n", watch.Milliseconds());
        PrintHeading();
    }
    for (const std::string& name : names) {
        // The name goes last, where Spawn looks for the word to put in its error, and comes off
        // again so that each child gets one row.
        rowArguments.push_back(name);
        RunAgainWith(rowArguments);
        rowArguments.pop_back();
    }
    if (inWindow) {
        PrintWindowLegend();
    } else {
        PrintLegend();
    }
}

/// The same rows in a window, on a display of the window's size that nothing else draws on.
void MeasureAllInXvfb(const std::vector<std::string>& names, double longestRound) {
    // The link is resolved here, since inside xvfb-run /proc/self/exe would name another program.
    std::vector<std::string> words{"xvfb-run",
                                   "--auto-servernum",
                                   "--server-args=-screen 0 540x960x24",
                                   std::filesystem::read_symlink("/proc/self/exe"),
                                   "--window",
                                   "--seconds",
                                   std::to_string(longestRound)};
    words.insert(words.end(), names.begin(), names.end());
    fmt::print("\n");
    Spawn(std::move(words));
}

}

int main(int argc, char** argv) try {
    double longestRound = Driver::kLongestRound;
    bool here = false, firstFrame = false, inWindow = false, offscreenOnly = false;
    std::vector<std::string> names;
    for (const Subject& subject : Subjects(longestRound)) {
        names.push_back(subject.name);
    }

    CLI::App parser("Plays the screens and games at 540x960 with no window, then in a window under Xvfb, and prints "
                    "what their frames cost.",
                    "game_benchmark");
    // `names` already holds every row at this point, so it gives both the permitted names and what
    // remains when none is given.
    parser.add_option("rows", names, "All of them, if none is named")->check(CLI::IsMember(names));
    parser.add_option("--seconds", longestRound, "Cuts the rounds short");
    parser.add_flag("--here", here, "Only the rows, and in this process: for a profiler");
    parser.add_flag("--first-frame", firstFrame, "Quits after the first frame");
    parser.add_flag("--window", inWindow, "Only in a window, on the display that DISPLAY names");
    parser.add_flag("--offscreen", offscreenOnly, "Only with no window")->excludes("--window");
    CLI11_PARSE(parser, argc, argv);

    // Set before any launch, it also reaches the child processes through the environment.
    setenv("ALSOFT_DRIVERS", "null", 1); // Mixes as usual, and needs no sound card.
    if (firstFrame) {
        DrawFirstFrameAndQuit();
    }
    if (!here) {
        MeasureAll(names, longestRound, inWindow);
        // The process that xvfb-run starts has --window set, so it does not start another display
        // in turn.
        if (!inWindow && !offscreenOnly) {
            MeasureAllInXvfb(names, longestRound);
        }
        return 0;
    }
    for (const Subject& subject : Subjects(longestRound)) {
        if (std::ranges::count(names, subject.name) > 0) {
            Measure(subject, inWindow);
        }
    }
    return 0;
} catch (const std::exception& error) {
    // The exit code of 1 is what makes Spawn throw in the parent process.
    fmt::print(stderr, "game_benchmark: {}\n", error.what());
    return 1;
}

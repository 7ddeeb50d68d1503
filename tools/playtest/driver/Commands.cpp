/*
 * Turns a line of text into a call on the Driver and answers with JSON. The line is split at
 * whitespace, its first word is looked up in a table, its word count is checked against that row's
 * usage text, and the row's function parses the arguments and calls the driver. Errors on the way
 * become the answer's error text, and the state is added after success and failure alike.
 */
#include "tools/playtest/driver/Commands.h"

#include "engine/input/Input.h"
#include "tools/playtest/driver/Driver.h"
#include "tools/playtest/driver/Observe.h"

#include <charconv>
#include <iterator>
#include <sstream>

namespace Playtest {
namespace {

using Words = std::vector<std::string>;

constexpr int kPosterSide = 400;

template <class T>
T Number(const std::string& word, T least, T most) {
    T value{};
    const auto [end, error] = std::from_chars(word.data(), word.data() + word.size(), value);
    // The whole word has to be used up, so "12x" is refused, and so is an empty word. The range
    // test is negated as a whole because every comparison with NaN is false: "nan" parses as a
    // double, and is refused here.
    if (error != std::errc() || end != word.data() + word.size() || !(value >= least && value <= most)) {
        throw Error(fmt::format("\"{}\" is not a number from {} to {}", word, least, most));
    }
    return value;
}

double Duration(const std::string& word) {
    return Number(word, 0.0, 1e7);
}

// Indexes without a check, because Run has compared the word count with the usage before any
// command function is called.
Vec2 Point(const Words& words) {
    return {Number(words[1], -1e5f, 1e5f), Number(words[2], -1e5f, 1e5f)};
}

// A left-out finger is 0. Numbers from Autopilot::kFirstFinger up are refused.
int Finger(const Words& words, std::size_t index) {
    return index < words.size() ? Number(words[index], 0, Autopilot::kFirstFinger - 1) : 0;
}

bool IsFirstOf(const std::string& word, std::string_view first, std::string_view second) {
    if (word != first && word != second) {
        throw Error(fmt::format(R"("{}" is neither "{}" nor "{}")", word, first, second));
    }
    return word == first;
}

void Open(Driver& driver, const Words& words) {
    const std::optional<MiniGameMode> mode = ParseMiniGameMode(words[1]);
    if (!mode) {
        throw Error(fmt::format("\"{}\" is no game", words[1]));
    }
    driver.Open(*mode);
}

void Play(Driver& driver, const Words& words) {
    const Goal goal = IsFirstOf(words[1], "win", "lose") ? Goal::Win : Goal::Lose;
    if (words.size() > 2) {
        driver.PlayFor(goal, Duration(words[2]));
    } else {
        driver.Play(goal);
    }
}

struct Command {
    /// The name and its arguments; those in brackets may be left out.
    std::string_view usage;
    // May read the required words unchecked, but has to look at the size before it reads one in
    // brackets.
    void (*run)(Driver& driver, const Words& words);
};

constexpr Command kCommands[]{
    {"state", [](Driver&, const Words&) {}},
    {"wait SECONDS", [](Driver& d, const Words& w) { d.Wait(Duration(w[1])); }},
    {"until NAME SECONDS", [](Driver& d, const Words& w) { d.Until(w[1], Duration(w[2])); }},
    {"tap NAME", [](Driver& d, const Words& w) { d.Tap(w[1]); }},
    {"down X Y [FINGER]", [](Driver& d, const Words& w) { d.Down(Point(w), Finger(w, 3)); }},
    {"move X Y [FINGER]", [](Driver& d, const Words& w) { d.Move(Point(w), Finger(w, 3)); }},
    {"up [FINGER]", [](Driver& d, const Words& w) { d.Up(Finger(w, 1)); }},
    {"open MODE", Open},
    {"play win|lose [SECONDS]", Play},
    {"shot FILE", [](Driver& d, const Words& w) { d.Shot().SavePng(w[1]); }},
    {"poster FILE", [](Driver& d, const Words& w) { d.Poster(kPosterSide).SavePng(w[1]); }},
    {"network on|off", [](Driver& d, const Words& w) { d.SetNetwork(IsFirstOf(w[1], "on", "off")); }},
    {"background SECONDS", [](Driver& d, const Words& w) { d.Background(Duration(w[1])); }},
};

Words Split(std::string_view line) {
    std::istringstream stream{std::string(line)};
    return {std::istream_iterator<std::string>(stream), {}};
}

void Run(Driver& driver, const Words& words) {
    const std::string name = words.empty() ? "" : words[0];
    for (const Command& command : kCommands) {
        const Words usage = Split(command.usage);
        if (usage[0] != name) {
            continue;
        }
        // Each bracket marks one optional word. "down X Y [FINGER]" splits into four words with
        // one bracket, so lines of three or four words pass. This needs each optional argument to
        // be a single word in the usage text.
        const auto optional = static_cast<std::size_t>(std::ranges::count(command.usage, '['));
        if (words.size() > usage.size() || words.size() + optional < usage.size()) {
            throw Error(fmt::format("Usage: {}", command.usage));
        }
        command.run(driver, words);
        return;
    }
    // An empty line ends here too, with an empty name.
    throw Error(fmt::format("\"{}\" is no command", name));
}

}

Json RunCommand(Driver& driver, const std::string& line) {
    Json::Members answer{{"ok", true}};
    try {
        Run(driver, Split(line));
    } catch (const AssetError&) {
        // This handler stands first so that an asset error reaches the caller instead of becoming
        // an answer.
        throw;
    } catch (const std::exception& error) {
        answer = {{"ok", false}, {"error", error.what()}};
    }
    std::ranges::move(DescribeState(driver), std::back_inserter(answer));
    return Json::Object(std::move(answer));
}

}

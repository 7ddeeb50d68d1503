/*
 * Runs the game in forked child processes, ends them with SIGKILL and checks what their saves
 * still hold. One trial kills at each counted write of the listed steps, the other at random
 * moments of an endless run of batches. A killed child cannot report anything, so its progress
 * reaches the parent through a counter in shared memory, made before the fork. The parent waits
 * for the child to be gone before it reads the save, and has no game of its own alive when it
 * forks.
 */
#include "engine/core/Random.h"
#include "engine/core/TemporaryDirectory.h"
#include "engine/storage/Database.h"
#include "engine/storage/SaveStore.h"
#include "foundation/data/DataManager.h"
#include "tools/playtest/driver/Driver.h"
#include "tools/playtest/driver/StoredSteps.h"
#include "tools/soak/Trials.h"

#include <sys/mman.h>
#include <sys/wait.h>
#include <unistd.h>

#include <atomic>
#include <csignal>
#include <thread>

namespace Soak {
namespace {

using Playtest::StoredStep;
using Playtest::StoredValues;

/// A counter that a child process shares with this one.
std::atomic<int>& SharedCounter() {
    // Ordinary memory becomes a private copy at a fork; MAP_SHARED keeps one page for both
    // processes. The caller unmaps it.
    void* shared = mmap(nullptr, sizeof(std::atomic<int>), PROT_READ | PROT_WRITE, MAP_SHARED | MAP_ANONYMOUS, -1, 0);
    if (shared == MAP_FAILED) {
        throw std::system_error(errno, std::generic_category(), "mmap");
    }
    return *new (shared) std::atomic<int>(0);
}

// Throws on failure, so -1 never passes for a child: `kill` with -1 would signal every process it
// may reach.
pid_t Fork() {
    const pid_t child = fork();
    if (child < 0) {
        throw std::system_error(errno, std::generic_category(), "fork");
    }
    return child;
}

/// The victim takes numbered steps: each earns a coin, and then sets the skins and a switch as that number says, all
/// in one batch. So the balance tells how far it came, and what the rest must be.
bool IsSkinOwnedAt(int step, std::size_t skin) {
    // Bit `skin % 8` of the step decides. Step 5 is binary 101, so skins 2, 8 and 10 are owned and
    // skin 1 is not.
    return (static_cast<unsigned>(step) >> (skin % 8) & 1U) != 0;
}

// Neighbouring steps differ here, so a switch left over from the step before does not match the
// balance.
bool IsSoundOnAt(int step) {
    return step % 2 == 0;
}

[[noreturn]] void RunVictim(const std::filesystem::path& directory, std::atomic<int>& finishedStep) {
    Playtest::Driver driver({.app = {.dataDirectory = directory}, .log = Silent});
    DataManager& data = *DataManager::Instance;
    for (;; driver.Frame()) {
        // Held in an optional so that the batch can be ended at a chosen line, before the counter
        // moves.
        std::optional<SaveStore::Batch> whole(std::in_place);
        data.CurrencyData().UpdateCoin(1, 0);
        // The balance is the step number, so a victim launched on an old save carries on from
        // where that one stood.
        const int step = data.CurrencyData().Coin();
        const auto& skins = data.SkinInfoSO().SkinsInfo();
        for (std::size_t i = 1; i < skins.size(); ++i) {
            skins[i].SetUnlocked(IsSkinOwnedAt(step, i));
        }
        SaveStore::Set("Sound", IsSoundOnAt(step));
        whole.reset();
        // Must follow the end of the batch, or the parent could expect a step not yet stored. A
        // kill between the two lines leaves the store one step ahead, which `HasKept` accepts.
        finishedStep = step;
    }
}

/// Whether the stored steps are `finished` or the one after it, and all of it.
bool HasKept(const std::filesystem::path& directory, int finished, int& balance) {
    // Launches the game again on the same directory, so the values are those that the game itself
    // loads. `balance` is set even when the answer is no.
    const Playtest::Driver driver({.app = {.dataDirectory = directory}, .log = Silent});
    balance = DataManager::Instance->CurrencyData().Coin();
    // With `finished` at 7 the balance may be 7 or 8. At 8 the sound must be on and skin 3 owned,
    // but skins 1 and 2 not.
    bool kept =
        (balance == finished || balance == finished + 1) && SaveStore::Get("Sound", true) == IsSoundOnAt(balance);
    const auto& skins = DataManager::Instance->SkinInfoSO().SkinsInfo();
    for (std::size_t i = 1; i < skins.size(); ++i) {
        kept = kept && skins[i].IsUnlocked() == IsSkinOwnedAt(balance, i);
    }
    return kept;
}

// Keeps the directory itself, since the options go on naming it.
void Empty(const std::filesystem::path& directory) {
    for (const auto& file : std::filesystem::directory_iterator(directory)) {
        std::filesystem::remove_all(file);
    }
}

/// Kills the game at each write that the step makes. Answers how many kills left a group of its values half stored.
int KillAtEachWriteOf(const StoredStep& step, int& kills) {
    const TemporaryDirectory directory;
    const Playtest::Driver::Options options{.app = {.dataDirectory = directory.Path()}, .log = Silent};
    const std::filesystem::path file = directory.Path() / "save.db";

    // Once to the end, for what it changes and in how many writes.
    std::optional<Playtest::Driver> game;
    step.reach(game, options);
    // Asked once and used for all the kills. The victims repeat the same `reach` from an empty
    // install, so they are expected to arrive at the same keys and values.
    const std::vector<StoredStep::Keys> keys = step.keys();
    // A step that launches the game finds it ended.
    const StoredValues before =
        game ? Playtest::ReadEach(keys, [](const std::string& key) { return SaveStore::GetRaw(key); })
             : Playtest::ReadSaveFile(file, keys);
    int writes = 0;
    // Set only after `reach`, so the count covers the step and the short wait after it. True lets
    // the write go ahead.
    Database::SetWriteHook([&writes] {
        ++writes;
        return true;
    });
    step.take(game, options);
    game->Wait(0.1);
    // Taken off before the game ends, so that writes made while closing are not counted.
    Database::SetWriteHook({});
    game.reset();
    const StoredValues after = Playtest::ReadSaveFile(file, keys);

    std::atomic<int>& written = SharedCounter();
    int halves = 0;
    for (int last = 1; last <= writes; ++last) {
        Empty(directory.Path());
        const pid_t victim = Fork();
        if (victim == 0) {
            std::optional<Playtest::Driver> doomed;
            step.reach(doomed, options);
            written = 0;
            // With `last` at 3 the first two writes get true, and the third raises SIGKILL before
            // it gets an answer. The comparison after `raise` only makes the expression a bool.
            Database::SetWriteHook([&written, last] { return ++written < last || std::raise(SIGKILL) != 0; });
            step.take(doomed, options);
            doomed->Wait(0.1);
            // Reached only if the victim made fewer writes than the first run; the parent then
            // sees an ordinary exit and throws. `_exit` skips the cleanup that belongs to the
            // parent.
            _exit(0);
        }
        int status = 0;
        waitpid(victim, &status, 0);
        if (!WIFSIGNALED(status) || WTERMSIG(status) != SIGKILL) {
            throw std::runtime_error(
                fmt::format("{} ended otherwise than by the kill at its write {}", step.name, last));
        }
        ++kills;
        // Read from the file without launching, so that no launch can change what the kill left.
        const StoredValues kept = Playtest::ReadSaveFile(file, keys);
        if (!Playtest::IsWhole(kept, before, after)) {
            ++halves;
            fmt::print("{}, killed at write {} of {}, kept half: {}\n", step.name, last, writes,
                       Playtest::Describe(keys, kept));
        }
    }
    munmap(&written, sizeof(written));
    return halves;
}

}

bool KillAtEveryWrite() {
    int kills = 0;
    int halves = 0;
    for (const StoredStep& step : Playtest::StoredSteps()) {
        halves += KillAtEachWriteOf(step, kills);
    }
    fmt::print("{} kills, one at each write of {} steps that change several values: {} kept one half\n", kills,
               Playtest::StoredSteps().size(), halves);
    return halves == 0;
}

// All victims share one install, so each goes on from what the last one kept and the balance grows
// from kill to kill.
bool KillAtRandom(int times) {
    const TemporaryDirectory directory;
    std::atomic<int>& finishedStep = SharedCounter();
    RandomStream chance;
    int losses = 0;
    int balance = 0;
    for (int kills = 0; kills < times; ++kills) {
        const pid_t victim = Fork();
        if (victim == 0) {
            RunVictim(directory.Path(), finishedStep);
        }
        // Not before it has finished a step of its own.
        while (finishedStep <= balance) {
            // Zero means that the child is still running. Without this check a victim that ended
            // early would leave the loop waiting for ever.
            if (waitpid(victim, nullptr, WNOHANG) != 0) {
                throw std::runtime_error("The game ended by itself");
            }
            std::this_thread::sleep_for(std::chrono::milliseconds(1));
        }
        // Up to a tenth of a second, so the kill may land inside a batch or between two.
        std::this_thread::sleep_for(std::chrono::microseconds(chance.Range(0, 100'000)));
        kill(victim, SIGKILL);
        // Once this returns, the counter can no longer move and the victim no longer has the save
        // open.
        waitpid(victim, nullptr, 0);
        losses += HasKept(directory.Path(), finishedStep, balance) ? 0 : 1;
    }
    munmap(&finishedStep, sizeof(finishedStep));
    fmt::print("{} kills at random moments over {} stored steps: {} lost something or kept it half\n", times, balance,
               losses);
    return losses == 0;
}

}

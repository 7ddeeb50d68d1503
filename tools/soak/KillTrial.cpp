#include "engine/core/Random.h"
#include "engine/core/TemporaryDirectory.h"
#include "engine/storage/SaveStore.h"
#include "foundation/data/DataManager.h"
#include "tools/playtest/driver/Driver.h"
#include "tools/soak/Trials.h"

#include <sys/mman.h>
#include <sys/wait.h>
#include <unistd.h>

#include <atomic>
#include <csignal>
#include <thread>

namespace Soak {
namespace {

/// The victim takes numbered steps: each earns a coin, and then sets the skins and a switch as that number says.
/// So the balance tells how far it came, and what the rest must be.
bool IsSkinOwnedAt(int step, std::size_t skin) {
    return (static_cast<unsigned>(step) >> (skin % 8) & 1U) != 0;
}

bool IsSoundOnAt(int step) {
    return step % 2 == 0;
}

[[noreturn]] void RunVictim(const std::filesystem::path& directory, std::atomic<int>& finishedStep) {
    Playtest::Driver driver({.app = {.dataDirectory = directory}, .log = Silent});
    DataManager& data = *DataManager::Instance;
    for (;; driver.Frame()) {
        data.CurrencyData().UpdateCoin(1, 0);
        const int step = data.CurrencyData().Coin();
        const auto& skins = data.SkinInfoSO().SkinsInfo();
        for (std::size_t i = 1; i < skins.size(); ++i) {
            skins[i].SetUnlocked(IsSkinOwnedAt(step, i));
        }
        SaveStore::Set("Sound", IsSoundOnAt(step));
        finishedStep = step;
    }
}

/// Whether all of step `finished` is stored. Of the step after it, any part may be.
bool HasKept(const std::filesystem::path& directory, int finished, int& balance) {
    const Playtest::Driver driver({.app = {.dataDirectory = directory}, .log = Silent});
    balance = DataManager::Instance->CurrencyData().Coin();
    const auto holds = [&](bool stored, const auto& expectedAt) {
        return stored == expectedAt(finished) || stored == expectedAt(balance);
    };
    bool kept = (balance == finished || balance == finished + 1) && holds(SaveStore::Get("Sound", true), IsSoundOnAt);
    const auto& skins = DataManager::Instance->SkinInfoSO().SkinsInfo();
    for (std::size_t i = 1; i < skins.size(); ++i) {
        kept = kept && holds(skins[i].IsUnlocked(), [i](int step) { return IsSkinOwnedAt(step, i); });
    }
    return kept;
}

}

bool KillAtRandom(int times) {
    const TemporaryDirectory directory;
    void* shared = mmap(nullptr, sizeof(std::atomic<int>), PROT_READ | PROT_WRITE, MAP_SHARED | MAP_ANONYMOUS, -1, 0);
    std::atomic<int>& finishedStep = *new (shared) std::atomic<int>(0);
    RandomStream chance;
    int losses = 0;
    int balance = 0;
    for (int kills = 0; kills < times; ++kills) {
        const pid_t victim = fork();
        if (victim < 0) {
            throw std::system_error(errno, std::generic_category(), "fork");
        }
        if (victim == 0) {
            RunVictim(directory.Path(), finishedStep);
        }
        // Not before it has finished a step of its own, which puts right what the last victim left half done.
        while (finishedStep <= balance) {
            if (waitpid(victim, nullptr, WNOHANG) != 0) {
                throw std::runtime_error("The game ended by itself");
            }
            std::this_thread::sleep_for(std::chrono::milliseconds(1));
        }
        std::this_thread::sleep_for(std::chrono::microseconds(chance.Range(0, 100'000)));
        kill(victim, SIGKILL);
        waitpid(victim, nullptr, 0);
        losses += HasKept(directory.Path(), finishedStep, balance) ? 0 : 1;
    }
    fmt::print("{} kills over {} stored steps: {} lost something\n", times, balance, losses);
    return losses == 0;
}

}

/*
 * Makes the store fail at each write of a step in turn, and checks that the save file never holds
 * half of the step. A run without failures first gives the expected values and the number of
 * writes; then each write gets a run in which it and all later ones fail. Each run begins with
 * Reach, which also sets the keys that the reading helpers use. The steps come from a shared
 * table, one test for each.
 */
#include "engine/storage/SaveStore.h"
#include "tests/support/FailingWrites.h"
#include "tests/support/GameTest.h"
#include "tools/playtest/driver/StoredSteps.h"

namespace {

using Playtest::StoredStep;
using Playtest::StoredValues;

class StoreFaultTest : public GameTest, public testing::WithParamInterface<std::size_t> {
protected:
    const StoredStep& step = Playtest::StoredSteps().at(GetParam());

    /// From a fresh install, so that every time the step finds the same.
    void Reach() {
        // The game goes first, as it would otherwise still have its save file open while the
        // directory is emptied.
        game.reset();
        for (const auto& file : std::filesystem::directory_iterator(data.Path())) {
            std::filesystem::remove_all(file);
        }
        step.reach(game, Options());
        _keys = step.keys();
    }

    /// Takes the step while the writes from the `firstFailing`th on fail, and answers what memory and the file then
    /// hold.
    std::pair<StoredValues, StoredValues> Take(int firstFailing, int* writes = nullptr) {
        StoredValues inMemory;
        {
            // Failures last for this block only. Memory has to be read inside it, while the game
            // still runs; the file is read after the game has ended.
            const FailingWrites failing(firstFailing);
            step.take(game, Options());
            game->Wait(0.1);
            inMemory = InMemory();
            if (writes) {
                *writes = failing.Tried();
            }
        }
        game.reset();
        return {inMemory, Stored()};
    }

    StoredValues InMemory() const {
        return Playtest::ReadEach(_keys, [](const std::string& key) { return SaveStore::GetRaw(key); });
    }

    StoredValues Stored() const { return Playtest::ReadSaveFile(data.Path() / "save.db", _keys); }

    std::string Describe(const StoredValues& values) const { return Playtest::Describe(_keys, values); }

private:
    Playtest::Driver::Options Options() const {
        return {.app = {.dataDirectory = data.Path()}, .log = [](Log::Level, std::string_view) {}};
    }

    std::vector<StoredStep::Keys> _keys;
};

TEST_P(StoreFaultTest, KeepsAllOrNoneOfTheStepWhereverTheStoreFails) {
    Reach();
    // A step that launches the game finds it ended.
    const StoredValues before = game ? InMemory() : Stored();
    int writes = 0;
    // No write number gets this high, so nothing fails and the writes are merely counted.
    const auto [after, stored] = Take(std::numeric_limits<int>::max(), &writes);
    ASSERT_EQ(stored, after);
    for (std::size_t group = 0; group < before.size(); ++group) {
        for (std::size_t i = 0; i < before.at(group).size(); ++i) {
            // A value that the step leaves alone could not show whether it was stored, so every
            // listed key has to change.
            ASSERT_NE(before.at(group).at(i), after.at(group).at(i)) << "Unchanged: " << Describe(before);
        }
    }

    // A step with three writes is repeated three times, failing from write 1, 2 and 3 on.
    for (int failing = 1; failing <= writes; ++failing) {
        Reach();
        const auto [inMemory, kept] = Take(failing);
        // The player keeps playing with the full result even when it could not be stored.
        EXPECT_EQ(inMemory, after) << "Memory, after a failure at write " << failing << ": " << Describe(inMemory);
        EXPECT_TRUE(Playtest::IsWhole(kept, before, after))
            << "Stored, after a failure at write " << failing << " of " << writes << ": " << Describe(kept);
    }
}

INSTANTIATE_TEST_SUITE_P(Steps, StoreFaultTest, testing::Range<std::size_t>(0, Playtest::StoredSteps().size()),
                         [](const testing::TestParamInfo<std::size_t>& info) {
                             return Playtest::StoredSteps().at(info.param).name;
                         });

}

/*
 * Checks that saved values and preferences outlast a launch, and that bad values, damaged files,
 * locks, failed writes and a killed process cost no more than they must. The tests write through
 * SaveStore and Preferences, start the app anew with Relaunch and read back, since within one
 * launch the values also come from memory. Some go round the app and open the database file
 * directly, to spoil it or to see what has really reached it. The log is counted as well, as a
 * trouble is to be named once and not at each access.
 */
#include "engine/storage/SaveStore.h"

#include "engine/storage/Database.h"
#include "engine/storage/Preferences.h"
#include "engine/storage/SaveFile.h"
#include "tests/support/AppTest.h"
#include "tests/support/FailingWrites.h"

#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <csignal>
#include <fstream>

namespace {

namespace fs = std::filesystem;

// A file that cannot be opened reads as empty.
std::string ReadFile(const fs::path& path) {
    std::ifstream stream(path, std::ios::binary);
    return {std::istreambuf_iterator<char>(stream), {}};
}

class SaveStoreTest : public AppTest {
protected:
    /// Runs `work` in a process of its own, with its own launch. Answers the wait status: 0 when `work` answered true.
    int InAnotherProcess(const std::function<bool()>& work) {
        // The app is closed before the fork because an open SQLite connection must not be carried
        // into a child process.
        app.reset();
        const pid_t child = fork();
        if (child == 0) {
            Relaunch();
            // Leaving by _exit skips destructors and exit handlers, which belong to the parent. A
            // failed expectation in the child would not reach the parent's test result, so the
            // work reports by its answer.
            _exit(work() ? 0 : 1);
        }
        // If waiting fails the status stays -1, which no caller takes for success.
        int status = -1;
        waitpid(child, &status, 0);
        Relaunch();
        return status;
    }

    const fs::path file = data.Path() / "save.db";
};

TEST_F(SaveStoreTest, ValuesSurviveALaunchAsJsonRows) {
    SaveStore::Set("flag", true);
    SaveStore::Set("it's", "a \"text\"");
    SaveStore::Set("part", 0.2f);
    SaveStore::Set("record", Json::Object({{"n", 7}}));
    Preferences::SetInt("flag", -3);
    Relaunch();

    EXPECT_TRUE(SaveStore::Get("flag", false));
    EXPECT_EQ(SaveStore::Get<std::string>("it's", ""), "a \"text\"");
    EXPECT_EQ(SaveStore::Get("part", 0.0f), 0.2f);
    EXPECT_EQ(Preferences::GetInt("flag"), -3);
    // The key exists among the saved values but not among the preferences: the two are separate
    // tables.
    EXPECT_EQ(Preferences::GetInt("part", 1), 1);
    EXPECT_FALSE(SaveStore::Has("other"));
    // The app still has the file open, so this second connection reads what has already been
    // committed.
    EXPECT_EQ(Database(file).Run("SELECT value FROM save WHERE key = 'record'").at(0).at(0), R"({"n":7})");
}

TEST_F(SaveStoreTest, AValueOfAnotherTypeReadsAsItsDefault) {
    // A whole number must also fit an int: 4294967296 is 2^32 and must not wrap round to 0.
    for (const char* text : {"\"5\"", "true", "1.5", "4294967296", "null", "[1]", "{oops", ""}) {
        SaveStore::SetRaw("count", text);
        EXPECT_EQ(SaveStore::Get("count", 9), 9) << text;
    }
}

TEST_F(SaveStoreTest, AValueThatCannotBeTrueIsNamedOnceKeptAsideAndReplacedByItsDefault) {
    const std::vector<std::string> impossible{"-5", "\"5\"", "1.5", "4294967296", "null", "{oops", ""};
    for (std::size_t i = 0; i < impossible.size(); ++i) {
        SaveStore::SetRaw("count", impossible[i]);
        EXPECT_EQ(SaveStore::Get("count", 9, SaveStore::IsCount), 9) << impossible[i];
        // The other default, 7, shows that the first read has stored its 9 and that the value is
        // not judged again. The log therefore grows by one for each bad value and not for each
        // read.
        EXPECT_EQ(SaveStore::Get("count", 7, SaveStore::IsCount), 9) << impossible[i];
        EXPECT_EQ(log.Count("The saved count cannot be true"), static_cast<long>(i + 1)) << impossible[i];
    }
    EXPECT_EQ(SaveStore::GetRaw("count_backup"), "-5");
    // Each bad value gets a backup name of its own, numbered from the second on, so the seventh
    // does not replace the first.
    EXPECT_EQ(SaveStore::GetRaw("count_backup7"), "");
    Relaunch();
    EXPECT_EQ(SaveStore::Get("count", 7, SaveStore::IsCount), 9);

    SaveStore::SetRaw("count", "0");
    // Zero is a count like any other and must not be mistaken for a missing or impossible value.
    EXPECT_EQ(SaveStore::Get("count", 9, SaveStore::IsCount), 0);
    EXPECT_EQ(log.Count("cannot be true"), std::ssize(impossible));
}

TEST_F(SaveStoreTest, APreferenceThatIsNoWholeNumberIsNamedOnceKeptAsideAndReplacedByItsDefault) {
    const std::vector<std::string> impossible{"yes", "1.5", "2147483648", " 1", ""};
    for (const std::string& text : impossible) {
        // SetInt takes numbers only, so the text is written a level below it. 2147483648 is one
        // more than an int can hold.
        System::Get<SaveFile>().Write(SaveFile::Table::Preferences, "checked", text);
        EXPECT_EQ(Preferences::GetInt("checked", 3), 3) << text;
        EXPECT_EQ(Preferences::GetInt("checked", 4), 3) << text;
    }
    EXPECT_EQ(log.Count("The saved checked cannot be true (it is not a whole number"), std::ssize(impossible));
    Relaunch();
    EXPECT_EQ(Preferences::GetInt("checked", 4), 3);
    // The backup goes to the table that the bad value came from.
    EXPECT_FALSE(SaveStore::Has("checked_backup"));
    EXPECT_EQ(Database(file).Run("SELECT value FROM preferences WHERE key = 'checked_backup'").at(0).at(0), "yes");
    EXPECT_EQ(Database(file).Run("SELECT value FROM preferences WHERE key = 'checked_backup5'").at(0).at(0), "");
    EXPECT_EQ(log.Count("cannot be true"), std::ssize(impossible));
}

TEST_F(SaveStoreTest, ADamagedFileIsMovedAsideAndNeverOverwritten) {
    SaveStore::Set("coins", 5);
    app.reset();
    // The file is read after the app has closed it, when it holds everything and no connection can
    // change it.
    const std::string whole = ReadFile(file);
    const std::vector<std::pair<std::string, std::string>> cases{
        {"save.db.damaged", std::string(4096, 'x')},
        {"save.db.damaged-2", whole.substr(0, 4096) + std::string(whole.size() - 4096, 'x')},
        {"save.db.damaged-3", whole.substr(0, whole.size() - 100)},
        {"save.db.damaged-4", "S"},
    };
    for (const auto& [aside, bytes] : cases) {
        app.reset();
        std::ofstream(file, std::ios::binary) << bytes;
        Relaunch();
        EXPECT_FALSE(SaveStore::Has("coins")) << aside;
        SaveStore::Set("coins", 6);
        Relaunch();
        EXPECT_EQ(SaveStore::Get("coins", 0), 6) << aside;
    }
    // The copies are compared after the last round, so a later one that took the name of an
    // earlier one would be noticed.
    for (const auto& [aside, bytes] : cases) {
        EXPECT_TRUE(ReadFile(data.Path() / aside) == bytes) << aside;
    }
    EXPECT_EQ(log.Count("starts fresh"), std::ssize(cases));
}

TEST_F(SaveStoreTest, AFileFarLargerThanAnyRealOneIsMovedAsideUnread) {
    SaveStore::Set("coins", 5);
    app.reset();
    // The row itself is valid and 17 MiB long, so size alone is what condemns the file.
    Database(file).Run("INSERT INTO save VALUES('junk', ?)", {std::string(std::size_t{17} << 20, 'x')});
    Relaunch();
    EXPECT_FALSE(SaveStore::Has("coins") || SaveStore::Has("junk"));
    EXPECT_TRUE(log.Contains("is damaged (it is larger than 16 MiB, far more than it can hold)"));
    EXPECT_TRUE(fs::exists(fs::path(file) += ".damaged"));
    SaveStore::Set("coins", 6);
    Relaunch();
    EXPECT_EQ(SaveStore::Get("coins", 0), 6);
}

TEST_F(SaveStoreTest, ATableOfAnotherShapeIsMovedAside) {
    const std::vector<std::string> shapes{
        "CREATE TABLE save(key TEXT, value TEXT)",
        "CREATE TABLE save(key INTEGER PRIMARY KEY, value TEXT)",
        "CREATE TABLE save(key TEXT PRIMARY KEY, value BLOB)",
        "CREATE TABLE save(key TEXT, value TEXT, PRIMARY KEY(key, value))",
        "CREATE TABLE save(key TEXT PRIMARY KEY, value TEXT, since TEXT)",
        "CREATE TABLE preferences(key TEXT, value TEXT)",
        "CREATE VIEW save AS SELECT 'coins' AS key, '5' AS value",
    };
    for (const std::string& shape : shapes) {
        app.reset();
        fs::remove(file);
        {
            // The block closes this connection before the app opens the file.
            Database made(file);
            made.Run(shape);
            try {
                // The 13 characters of "CREATE TABLE " are passed over to find the table's name,
                // "save" in the first five shapes.
                made.Run(fmt::format("INSERT INTO {}(key, value) VALUES('coins', '5')", shape.substr(13, 4)));
            } catch (const DatabaseError&) {
                // The shape takes no such row.
            }
        }
        Relaunch();
        EXPECT_FALSE(SaveStore::Has("coins") || Preferences::GetInt("coins") != 0) << shape;
        SaveStore::Set("coins", 6);
        Preferences::SetInt("coins", 6);
        // Writing a key twice needs a table in which the key alone is unique, which several of
        // these shapes do not give. A file kept in its old shape would fail here or return the
        // wrong row.
        SaveStore::Set("coins", 7);
        Preferences::SetInt("coins", 7);
        Relaunch();
        EXPECT_EQ(SaveStore::Get("coins", 0), 7) << shape;
        EXPECT_EQ(Preferences::GetInt("coins"), 7) << shape;
    }
    EXPECT_EQ(log.Count("starts fresh"), std::ssize(shapes));
    EXPECT_EQ(log.Count("Cannot save"), 0);
}

TEST_F(SaveStoreTest, ABatchReachesTheFileWholeWhenItEnds) {
    // A connection of its own sees just what has been committed, unlike SaveStore::Get, which sees
    // the open batch too.
    const auto stored = [this] { return Database(file).Run("SELECT key, value FROM save ORDER BY key"); };
    const std::vector<Database::Row> before{{"coins", "5"}};
    const std::vector<Database::Row> after{{"coins", "4"}, {"skin", "true"}};
    SaveStore::Set("coins", 5);
    {
        const SaveStore::Batch outer;
        SaveStore::Set("coins", 4);
        {
            const SaveStore::Batch inner;
            SaveStore::Set("skin", true);
            Preferences::SetInt("checked", 1);
        }
        EXPECT_EQ(SaveStore::Get("coins", 0), 4);
        // The end of the inner batch writes nothing. Its changes wait for the outer one.
        EXPECT_EQ(stored(), before);
    }
    EXPECT_EQ(stored(), after);

    // At every write of it, a failure that leaves the file as a crash would.
    const auto take = [&](int failing) {
        app.reset();
        // SQLite's side files must go along with the database, as a log left behind would belong
        // to a file that no longer exists.
        for (const char* part : {"", "-wal", "-shm"}) {
            fs::remove(fs::path(file) += part);
        }
        Relaunch();
        SaveStore::Set("coins", 5);
        // Made after the first Set, so that the writes counted and failed are those of the batch,
        // which ends in the block below.
        const FailingWrites failures(failing);
        {
            const SaveStore::Batch step;
            SaveStore::Set("coins", 4);
            SaveStore::Set("skin", true);
            Preferences::SetInt("checked", 1);
        }
        // Whatever happens to the file, the running game keeps the new values in memory.
        EXPECT_TRUE(SaveStore::Get("coins", 0) == 4 && SaveStore::Has("skin") && Preferences::GetInt("checked") == 1);
        return failures.Tried();
    };
    // No write fails in this first run. It finds out how many there are, and the loop then lets
    // each of them fail in turn.
    const int writes = take(std::numeric_limits<int>::max());
    ASSERT_GT(writes, 1);
    for (int failing = 1; failing <= writes; ++failing) {
        take(failing);
        // Only a new launch shows what the file holds. It may be the old state or the new one, but
        // saved values and preferences must agree on which.
        Relaunch();
        const bool isAfter = SaveStore::Has("skin");
        EXPECT_EQ(stored(), isAfter ? after : before) << "failing at write " << failing;
        EXPECT_EQ(Preferences::GetInt("checked"), isAfter ? 1 : 0) << "failing at write " << failing;
    }
    EXPECT_EQ(log.Count("Cannot save"), writes);
}

TEST_F(SaveStoreTest, ALockedFileIsReadButLeftAlone) {
    SaveStore::Set("coins", 5);
    Relaunch();
    {
        Database other(file);
        // This takes the write lock at once, while others may still read.
        other.Run("BEGIN IMMEDIATE");
        EXPECT_EQ(SaveStore::Get("coins", 0), 5);
        SaveStore::Set("coins", 6);
    }
    // The lock is gone by now, yet nothing more is written in this launch: the log still counts
    // one failure, and after the relaunch neither value is in the file.
    SaveStore::Set("skin", true);
    EXPECT_EQ(SaveStore::Get("coins", 0), 6);
    EXPECT_EQ(log.Count("Cannot save"), 1);

    Relaunch();
    EXPECT_EQ(SaveStore::Get("coins", 0), 5);
    EXPECT_FALSE(SaveStore::Has("skin"));
}

TEST_F(SaveStoreTest, AnUnwritableLocationPlaysFromMemory) {
    std::ofstream(data.Path() / "plain") << "a file";
    app.reset();
    // The path leads through a plain file, so the directory can never be created.
    app.emplace(App::Setup{.dataDirectory = data.Path() / "plain" / "below"});
    SaveStore::Set("coins", 6);
    EXPECT_EQ(SaveStore::Get("coins", 0), 6);
    EXPECT_EQ(log.Count("Cannot save"), 1);
}

TEST_F(SaveStoreTest, AFullDiskKeepsTheOldProgressAndPlaysFromMemory) {
    SaveStore::Set("coins", 5);
    const int status = InAnotherProcess([this] {
        const rlimit noRoom{0, 0};
        // By default this signal would kill the process at the first write over the limit.
        // Ignored, it lets the write fail with an error instead. Signal and limit hold for the
        // whole process, so the work has one of its own.
        std::signal(SIGXFSZ, SIG_IGN);
        setrlimit(RLIMIT_FSIZE, &noRoom);
        SaveStore::Set("coins", SaveStore::Get("coins", 0) + 1);
        return SaveStore::Get("coins", 0) == 6 && log.Count("Cannot save") == 1;
    });
    EXPECT_EQ(status, 0);
    EXPECT_EQ(SaveStore::Get("coins", 0), 5);
}

TEST_F(SaveStoreTest, AKilledProcessLosesNoWriteThatReturned) {
    const int status = InAnotherProcess([] {
        for (int coins = 1; coins <= 1500; ++coins) {
            SaveStore::Set("coins", coins);
        }
        // SIGKILL ends the process here without any clean-up, so only what Set had written before
        // it returned can be found. The comparison merely gives the lambda its bool.
        return std::raise(SIGKILL) == 0;
    });
    EXPECT_TRUE(WIFSIGNALED(status));
    EXPECT_EQ(SaveStore::Get("coins", 0), 1500);
}

}

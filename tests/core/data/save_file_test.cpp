// Reading, writing and repairing the settings file, on a real file system.
#include "core/data/save_file.h"

#include <grp.h>
#include <gtest/gtest.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <csignal>
#include <iostream>
#include <optional>
#include <tuple>
#include <vector>

#include "tests/support/scratch_folder.h"

namespace {

namespace fs = std::filesystem;

// Root ignores permissions, so it acts as nobody for a while.
class OrdinaryUser {
public:
    OrdinaryUser() { become(user_ == 0 ? NOBODY : user_); }
    ~OrdinaryUser() { become(user_); }

private:
    static constexpr uid_t NOBODY = 65534;
    static void become(uid_t user) { ASSERT_EQ(seteuid(user), 0); }

    uid_t user_ = geteuid();
};

// Lets a write get part of the way, as a disk does when it fills up.
class NearlyFullDisk {
public:
    NearlyFullDisk() {
        getrlimit(RLIMIT_FSIZE, &limit_);
        const rlimit tight = {.rlim_cur = 100, .rlim_max = limit_.rlim_max};
        setrlimit(RLIMIT_FSIZE, &tight);
    }
    ~NearlyFullDisk() {
        setrlimit(RLIMIT_FSIZE, &limit_);
        std::signal(SIGXFSZ, handler_);
    }

private:
    rlimit limit_{};
    void (*handler_)(int) = std::signal(SIGXFSZ, SIG_IGN);
};

class SaveFile : public testing::Test {
protected:
    template <class Circumstance>
    void expect_write_to_fail_cleanly(std::errc cause) {
        const std::string before = file_contents(path);
        std::error_code error;
        {
            const Circumstance circumstance;
            error = write_save_file(path, SaveData());
        }
        EXPECT_EQ(error, cause) << error.message();
        EXPECT_EQ(file_contents(path), before);
        EXPECT_EQ(folder.entry_count(), 1);
    }

    ScratchFolder folder;
    fs::path path = save_file_path(folder.path());
};

TEST_F(SaveFile, IsALittleEndianImageThatReadsBackWhole) {
    const SaveData written = {
        .ship = 2, .option_e = 0x0102, .key_code = {200}, .button_mask = {0, 0, 0, 128}};
    ASSERT_FALSE(write_save_file(path, written));

    const std::string bytes = file_contents(folder.path() / "KV.save_data.dat");
    ASSERT_EQ(bytes.size(), 308u);
    EXPECT_EQ(bytes.substr(0, 4), "\x67\x20\x36\x22");
    EXPECT_EQ(bytes[0x54], 2);
    EXPECT_EQ(bytes.substr(0xB0, 2), "\x02\x01");
    EXPECT_EQ(bytes[0xF4], '\xC8');
    EXPECT_EQ(bytes[0x130], '\x80');
    EXPECT_EQ(folder.entry_count(), 1);

    SaveData record;
    EXPECT_EQ(read_save_file(path, record).status, SaveFileStatus::READ);
    EXPECT_EQ(record, written);
}

TEST_F(SaveFile, AShortFileKeepsTheDefaultsPastItsEndAndALongOneIsCut) {
    const struct {
        size_t size;
        s32 ship, game_level;
    } cases[] = {{0, 1, 5}, {100, 0x07070707, 5}, {5000, 0x07070707, 0x07070707}};
    for (const auto& [size, ship, game_level] : cases) {
        SCOPED_TRACE(size);
        set_file_contents(path, std::string(size, 7));
        SaveData record = {.ship = 1, .game_level = 5};
        EXPECT_EQ(read_save_file(path, record).status, SaveFileStatus::READ);
        EXPECT_EQ(record.ship, ship);
        EXPECT_EQ(record.game_level, game_level);
    }
}

TEST_F(SaveFile, AMissingFileIsToldFromAnUnreadableOne) {
    SaveData record;
    const SaveFileReading missing = read_save_file(path, record);
    EXPECT_EQ(missing.status, SaveFileStatus::MISSING);
    EXPECT_FALSE(missing.cause);

    const SaveFileReading directory = read_save_file(folder.path(), record);
    EXPECT_EQ(directory.status, SaveFileStatus::UNREADABLE);
    EXPECT_EQ(directory.cause, std::errc::is_a_directory);

    set_file_contents(path, "private");
    fs::permissions(path, fs::perms::none);
    const OrdinaryUser user;
    const SaveFileReading forbidden = read_save_file(path, record);
    EXPECT_EQ(forbidden.status, SaveFileStatus::UNREADABLE);
    EXPECT_EQ(forbidden.cause, std::errc::permission_denied);
    EXPECT_EQ(record, SaveData());
}

TEST_F(SaveFile, AFullDiskLeavesTheOldFileWhole) {
    set_file_contents(path, "old scores");
    expect_write_to_fail_cleanly<NearlyFullDisk>(std::errc::file_too_large);
}

TEST_F(SaveFile, AKillInTheMiddleOfWritingLeavesTheOldFileWhole) {
    set_file_contents(path, "old scores");
    const auto die_at_the_hundredth_byte = [this] {
        const NearlyFullDisk disk;
        std::signal(SIGXFSZ, [](int) { std::raise(SIGKILL); });
        return write_save_file(path, SaveData());
    };
    EXPECT_EXIT(die_at_the_hundredth_byte(), testing::KilledBySignal(SIGKILL), "");
    EXPECT_EQ(file_contents(path), "old scores");

    EXPECT_FALSE(write_save_file(path, SaveData()));
    EXPECT_EQ(fs::file_size(path), 308u);
}

TEST_F(SaveFile, AnUnwritableFolderOrFileIsLeftAlone) {
    for (const auto& [folder_mode, file_mode] : {std::pair(0555, 0444), std::pair(0777, 0444)}) {
        set_file_contents(path, "old scores");
        fs::permissions(path, fs::perms(file_mode));
        fs::permissions(folder.path(), fs::perms(folder_mode));
        expect_write_to_fail_cleanly<OrdinaryUser>(std::errc::permission_denied);
        fs::permissions(folder.path(), fs::perms::owner_all);
        fs::remove(path);
    }

    fs::permissions(folder.path(), fs::perms(0555));
    const OrdinaryUser user;
    EXPECT_EQ(write_save_file(path, SaveData()), std::errc::permission_denied);
    EXPECT_EQ(folder.entry_count(), 0);
}

// Someone with every id of a user, and no more rights than that user has.
struct Person {
    uid_t user;
    gid_t group;
    std::vector<gid_t> other_groups;
};

constexpr gid_t SHARED_GROUP = 5100;
const Person ROOT = {0, 0, {}};
const Person PLAYER = {5001, 5001, {}};
const Person OWNER = {5002, 5002, {SHARED_GROUP}};
const Person MEMBER = {5003, 5003, {SHARED_GROUP}};

// Saves in a child process that has become the person for good, so that the rights bind even when the tests
// run as root.
std::error_code save_as(const std::optional<Person>& person, const fs::path& path, const SaveData& record) {
    if (!person) return write_save_file(path, record);
    int ends[2];
    if (pipe(ends) != 0) return {errno, std::generic_category()};
    const pid_t child = fork();
    if (child == 0) {
        close(ends[0]);
        const Person& who = *person;
        int result = -1;
        if (setgroups(who.other_groups.size(), who.other_groups.data()) == 0 &&
            setresgid(who.group, who.group, who.group) == 0 && setresuid(who.user, who.user, who.user) == 0)
            result = write_save_file(path, record).value();
        std::ignore = write(ends[1], &result, sizeof result);
        _exit(0);
    }
    close(ends[1]);
    int result = -1;
    const bool answered = read(ends[0], &result, sizeof result) == sizeof result;
    close(ends[0]);
    waitpid(child, nullptr, 0);
    if (!answered || result < 0) return std::make_error_code(std::errc::operation_not_permitted);
    return {result, std::generic_category()};
}

struct Ownership {
    uid_t user;
    gid_t group;
    mode_t mode;
};

void lay_out(const fs::path& path, const std::optional<Ownership>& ownership) {
    if (!ownership) return;
    ASSERT_EQ(chown(path.c_str(), ownership->user, ownership->group), 0);
    ASSERT_EQ(chmod(path.c_str(), ownership->mode), 0);
}

struct stat status_of(const fs::path& path) {
    struct stat status {};
    EXPECT_EQ(stat(path.c_str(), &status), 0) << path;
    return status;
}

TEST(SaveFileLayouts, EachSaveReadsBackAndTheRecordKeepsItsOwnerGroupModeAndLinks) {
    // Without a person or an ownership, whoever runs the tests, and what the files get by themselves.
    struct Save {
        std::optional<Person> saver;
        bool replaces = false;  // by a new file, rather than writing over the old one
    };
    const struct {
        const char* layout;
        std::optional<Ownership> folder, record;
        std::vector<Save> saves;
        bool second_name = false;
    } cases[] = {
        {"the player's own record in the player's folder", {}, {}, {{std::nullopt, true}}},
        {"a folder that the players may not change, with a record that they may write",
         Ownership{0, 0, 0555},
         Ownership{0, 0, 0666},
         {{PLAYER}}},
        {"a record that a group shares, saved by another member and then by its owner",
         Ownership{0, SHARED_GROUP, 0775},
         Ownership{OWNER.user, SHARED_GROUP, 0664},
         {{MEMBER}, {OWNER}}},
        {"a group's folder that gives new files its group",
         Ownership{0, SHARED_GROUP, 02775},
         Ownership{MEMBER.user, SHARED_GROUP, 0640},
         {{MEMBER, true}}},
        {"a record with a second name", {}, {}, {{std::nullopt}}, true},
        {"a player's record, saved once by root and then by the player",
         Ownership{PLAYER.user, PLAYER.group, 0755},
         Ownership{PLAYER.user, PLAYER.group, 0644},
         {{ROOT}, {PLAYER, true}}},
    };
    for (const auto& [layout, folder_ownership, record_ownership, saves, second_name] : cases) {
        SCOPED_TRACE(layout);
        if ((folder_ownership || record_ownership || saves.front().saver) && geteuid() != 0) {
            std::cout << "Not tried, as it needs root to lay the files out: " << layout << "\n";
            continue;
        }
        const ScratchFolder scratch;
        fs::permissions(scratch.path(), fs::perms(0755));  // for the others to come in
        const fs::path folder = scratch.path() / "game", path = save_file_path(folder);
        const fs::path other_name = scratch.path() / "backup";
        fs::create_directory(folder);
        set_file_contents(path, std::string(400, 7));
        if (second_name) fs::create_hard_link(path, other_name);
        lay_out(path, record_ownership);
        lay_out(folder, folder_ownership);

        s32 count = 0;
        for (const auto& [saver, replaces] : saves) {
            SCOPED_TRACE(++count);
            const struct stat before = status_of(path);
            const SaveData record = {.games_started = count};
            if (const std::error_code error = save_as(saver, path, record)) {
                ADD_FAILURE() << "not saved: " << error.message();
                break;
            }

            for (const fs::path& name : {path, other_name}) {
                if (name == other_name && !second_name) continue;
                SaveData read;
                EXPECT_EQ(read_save_file(name, read).status, SaveFileStatus::READ);
                EXPECT_EQ(read, record) << name;
                EXPECT_EQ(fs::file_size(name), 308u) << name;
            }
            const struct stat after = status_of(path);
            EXPECT_EQ(after.st_uid, before.st_uid);
            EXPECT_EQ(after.st_gid, before.st_gid);
            EXPECT_EQ(after.st_mode, before.st_mode);
            EXPECT_EQ(after.st_nlink, before.st_nlink);
            EXPECT_EQ(after.st_ino != before.st_ino, replaces);
            EXPECT_EQ(std::distance(fs::directory_iterator(folder), {}), 1) << "something is left beside it";
        }
    }
}

SaveData repaired(SaveData record) {
    repair_save_data(record);
    return record;
}

TEST(RepairSaveData, KeepsEachRangeAndDefaultsWhatLiesJustOutside) {
    const struct {
        s32 SaveData::*field;
        s32 lowest, highest;
    } ranges[] = {{&SaveData::game_level, 0, 6},      {&SaveData::draw_rate, 1, 2},
                  {&SaveData::renderer, 0, 3},        {&SaveData::ship, 0, 2},
                  {&SaveData::present_scale, 1, 2},   {&SaveData::sound_mode, 0, 2},
                  {&SaveData::effect_volume, 0, 100}, {&SaveData::cd_drive, 0, 25}};
    for (const auto& [field, lowest, highest] : ranges) {
        for (const s32 value : {lowest - 1, lowest, highest, highest + 1}) {
            SaveData record;
            record.*field = value;
            const bool usable = value == lowest || value == highest;
            EXPECT_EQ(repaired(record), usable ? record : SaveData())
                << value << " of " << lowest << ".." << highest;
        }
    }
}

TEST(RepairSaveData, AnImpossibleKeyGivesTheActionItsDefaultKeysBack) {
    EXPECT_EQ(repaired({.key_choice = {1, 2, 3}, .key_code = {-1, 255, 256}}),
              (SaveData{.key_choice = {0, 2, 0}, .key_code = {0, 255, 0}}));
}

TEST(RepairSaveData, KeepsOdditiesThatTheGameCopesWith) {
    const SaveData odd = {
        .magic = 1, .fast_screen = 2, .reserved_50 = -9, .graphics_level = 7, .reserved_78 = {-1}};
    EXPECT_EQ(repaired(odd), odd);
}

}  // namespace

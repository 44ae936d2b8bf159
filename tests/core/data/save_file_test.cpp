// Reading, writing and repairing the settings file, on a real file system.
#include "core/data/save_file.h"

#include <gtest/gtest.h>
#include <sys/resource.h>
#include <unistd.h>

#include <csignal>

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
    set_file_contents(path, "old scores");
    for (const auto& [folder_mode, file_mode] : {std::pair(0555, 0666), std::pair(0777, 0444)}) {
        fs::permissions(path, fs::perms(file_mode));
        fs::permissions(folder.path(), fs::perms(folder_mode));
        expect_write_to_fail_cleanly<OrdinaryUser>(std::errc::permission_denied);
    }
}

TEST_F(SaveFile, WritingKeepsASymbolicLinkAndThePermissions) {
    const fs::path target = folder.path() / "elsewhere";
    set_file_contents(target, "old scores");
    fs::permissions(target, fs::perms(0640));
    fs::create_symlink("elsewhere", path);

    ASSERT_FALSE(write_save_file(path, SaveData()));
    EXPECT_TRUE(fs::is_symlink(path));
    EXPECT_EQ(fs::file_size(target), 308u);
    EXPECT_EQ(fs::status(target).permissions(), fs::perms(0640));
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

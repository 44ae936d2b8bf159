// Reading, writing and repairing the settings file, on a real file system.
#include "core/data/save_file.h"

#include <fcntl.h>
#include <grp.h>
#include <gtest/gtest.h>
#include <sched.h>
#include <sys/mount.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <sys/sysmacros.h>
#include <sys/wait.h>
#include <sys/xattr.h>
#include <unistd.h>

#include <algorithm>
#include <csignal>
#include <fstream>
#include <iostream>
#include <optional>
#include <set>
#include <tuple>
#include <type_traits>
#include <vector>

#include "tests/support/scratch_folder.h"

namespace {

namespace fs = std::filesystem;

// Root ignores permissions, so it acts as nobody for a while.
class OrdinaryUser {
public:
    // The member initialiser has already noted the effective user. Only the effective id changes,
    // so root keeps the right to come back in the destructor; for an ordinary user both calls
    // change nothing.
    OrdinaryUser() { become(user_ == 0 ? NOBODY : user_); }
    ~OrdinaryUser() { become(user_); }

private:
    static constexpr uid_t NOBODY = 65534;
    // ASSERT_EQ leaves by returning from a void function, which a constructor or destructor cannot
    // do, hence this helper.
    static void become(uid_t user) { ASSERT_EQ(seteuid(user), 0); }

    uid_t user_ = geteuid();
};

// Lets a write get part of the way, as a disk does when it fills up.
class NearlyFullDisk {
public:
    NearlyFullDisk() {
        getrlimit(RLIMIT_FSIZE, &limit_);
        // Leaves the hard limit alone, since an ordinary process that lowers it cannot raise it
        // again. A record of 308 bytes stops after its first 100.
        const rlimit tight = {.rlim_cur = 100, .rlim_max = limit_.rlim_max};
        setrlimit(RLIMIT_FSIZE, &tight);
    }
    ~NearlyFullDisk() {
        setrlimit(RLIMIT_FSIZE, &limit_);
        std::signal(SIGXFSZ, handler_);
    }

private:
    rlimit limit_{};
    // By default this signal kills a process that writes past the limit; ignored, it lets the
    // write fail with an error instead. As a member initialiser this runs before the constructor
    // lowers the limit.
    void (*handler_)(int) = std::signal(SIGXFSZ, SIG_IGN);
};

class SaveFile : public testing::Test {
protected:
    // Tries a save while an object of the given type makes conditions bad, and checks the cause,
    // the old contents and that no temporary file is left. The inner block ends the circumstance
    // first, so the checks run with normal rights and limits.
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
    // Depends on the folder, which must therefore stay declared before it.
    fs::path path = save_file_path(folder.path());
};

TEST_F(SaveFile, IsALittleEndianImageThatReadsBackWhole) {
    const SaveData written = {
        .ship = 2, .option_e = 0x0102, .key_code = {200}, .button_mask = {0, 0, 0, 128}};
    ASSERT_FALSE(write_save_file(path, written));

    // The name is spelled out instead of taken from the path, so that a change of file name is
    // noticed as well.
    const std::string bytes = file_contents(folder.path() / "KV.save_data.dat");
    ASSERT_EQ(bytes.size(), 308u);
    EXPECT_EQ(bytes.substr(0, 4), "\x67\x20\x36\x22");
    EXPECT_EQ(bytes[0x54], 2);
    // Low byte first: 0x0102 is stored as 02 01. The offsets checked here pin the layout, so
    // moving a field would break existing files.
    EXPECT_EQ(bytes.substr(0xB0, 2), "\x02\x01");
    EXPECT_EQ(bytes[0xF4], '\xC8');
    // 0x130 is 304, four bytes before the end of the 308, so this pins the tail of the image too.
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
    // The ship lies at 0x54, which is byte 84 and inside 100 bytes; the game level lies beyond
    // them and keeps its 5. An empty file counts as read and changes nothing, and four bytes of 7
    // make 0x07070707.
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
    // Declared after the permissions are changed, which needs the file's owner, and in force until
    // the test ends.
    const OrdinaryUser user;
    const SaveFileReading forbidden = read_save_file(path, record);
    EXPECT_EQ(forbidden.status, SaveFileStatus::UNREADABLE);
    EXPECT_EQ(forbidden.cause, std::errc::permission_denied);
    // None of the three failed readings may touch the caller's record.
    EXPECT_EQ(record, SaveData());
}

TEST_F(SaveFile, ALimitOnFileSizesThatStopsBothWaysIsAnErrorAndTheRecordHoldsWhatFits) {
    set_file_contents(path, "old scores");
    const SaveData record = {.games_started = 9, .graphics_level = 2};
    std::error_code error;
    {
        const NearlyFullDisk disk;
        error = write_save_file(path, record);
    }
    EXPECT_EQ(error, std::errc::file_too_large) << error.message();
    // The old text is gone and the first 100 of the 308 new bytes are there, so the record was
    // written over in place until the limit stopped it. An error therefore does not mean that the
    // old contents survive.
    EXPECT_EQ(file_contents(path), std::string(reinterpret_cast<const char*>(&record), 100));
    EXPECT_EQ(folder.entry_count(), 1);
}

TEST_F(SaveFile, AKillInTheMiddleOfWritingLeavesTheOldFileWhole) {
    set_file_contents(path, "old scores");
    const auto die_at_the_hundredth_byte = [this] {
        const NearlyFullDisk disk;
        // Must follow the construction of the disk, which sets the signal to be ignored. Now the
        // write past byte 100 kills the process on the spot, with no chance to tidy up.
        std::signal(SIGXFSZ, [](int) { std::raise(SIGKILL); });
        return write_save_file(path, SaveData());
    };
    // The statement runs in a child process, so the limit, the handler and the death stay out of
    // the test itself.
    EXPECT_EXIT(die_at_the_hundredth_byte(), testing::KilledBySignal(SIGKILL), "");
    EXPECT_EQ(file_contents(path), "old scores");

    // Whatever the killed process left behind must not hinder the next save.
    EXPECT_FALSE(write_save_file(path, SaveData()));
    EXPECT_EQ(fs::file_size(path), 308u);
}

TEST_F(SaveFile, AnUnwritableFolderOrFileIsLeftAlone) {
    // In the second pair the folder would allow the file to be replaced, yet a read-only record
    // has to be respected all the same.
    for (const auto& [folder_mode, file_mode] : {std::pair(0555, 0444), std::pair(0777, 0444)}) {
        set_file_contents(path, "old scores");
        fs::permissions(path, fs::perms(file_mode));
        fs::permissions(folder.path(), fs::perms(folder_mode));
        expect_write_to_fail_cleanly<OrdinaryUser>(std::errc::permission_denied);
        // Gives the owner back the right to change the folder, without which an ordinary user
        // could not remove the file for the next round.
        fs::permissions(folder.path(), fs::perms::owner_all);
        fs::remove(path);
    }

    // With no record in place, the folder's mode alone must stop the save, and no partial file may
    // appear.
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

// The ids are bare numbers and need no accounts on the system. OWNER and MEMBER have this group in
// common; PLAYER is outside it.
constexpr gid_t SHARED_GROUP = 5100;
const Person ROOT = {0, 0, {}};
const Person PLAYER = {5001, 5001, {}};
const Person OWNER = {5002, 5002, {SHARED_GROUP}};
const Person MEMBER = {5003, 5003, {SHARED_GROUP}};

bool become(const Person& who) {
    // The user id goes last, because giving up root takes away the right to change the groups.
    // Real, effective and saved ids are set together, so there is no way back.
    return setgroups(who.other_groups.size(), who.other_groups.data()) == 0 &&
           setresgid(who.group, who.group, who.group) == 0 && setresuid(who.user, who.user, who.user) == 0;
}

// Does the work in a child process that has become the person for good, where one is given, so that the
// rights bind even when the tests run as root. Whatever hangs is ended after a while, and counts as a
// failure. The result crosses back as it lies in memory: the child is a copy of this process, error
// categories and all.
template <class Work>
std::optional<std::invoke_result_t<Work>> in_child(const std::optional<Person>& person, const Work& work) {
    using Result = std::invoke_result_t<Work>;
    // The result travels through the pipe as raw bytes, which is valid for such types alone.
    static_assert(std::is_trivially_copyable_v<Result>);
    constexpr unsigned LONGEST_SECONDS = 10;
    int ends[2];
    if (pipe(ends) != 0) return std::nullopt;
    const pid_t child = fork();
    if (child == 0) {
        close(ends[0]);
        alarm(LONGEST_SECONDS);
        // A child that cannot become the person writes nothing, and the parent finds the pipe
        // empty.
        if (!person || become(*person)) {
            const Result result = work();
            std::ignore = write(ends[1], &result, sizeof result);
        }
        // Skips the exit handlers and the flushing of output buffers copied from the parent, which
        // would otherwise print twice.
        _exit(0);
    }
    // While the parent held this end open, its read would never see the end of the pipe if the
    // child died without an answer.
    close(ends[1]);
    Result result{};
    const bool answered = read(ends[0], &result, sizeof result) == sizeof result;
    close(ends[0]);
    int status = 0;
    waitpid(child, &status, 0);
    // The alarm's signal marks a hang, as when opening a FIFO with nobody at the other end. A
    // missing answer for another reason gets the second message.
    if (WIFSIGNALED(status) && WTERMSIG(status) == SIGALRM) {
        ADD_FAILURE() << "hangs for " << LONGEST_SECONDS << " s";
    } else if (!answered) {
        ADD_FAILURE() << "the child could not become its person, or died";
    }
    if (!answered) return std::nullopt;
    return result;
}

struct Ownership {
    uid_t user;
    gid_t group;
    mode_t mode;
};

void lay_out(const fs::path& path, const std::optional<Ownership>& ownership) {
    if (!ownership) return;
    ASSERT_EQ(lchown(path.c_str(), ownership->user, ownership->group), 0);
    // Comes after the change of owner, which may clear the set-group bit of a mode such as 02775.
    // Unlike the mode given at creation, this one is not reduced by the umask.
    ASSERT_EQ(chmod(path.c_str(), ownership->mode), 0);
}

struct stat status_of(const fs::path& path) {
    struct stat status {};
    // Follows links, so for a link to a device the result describes the device.
    EXPECT_EQ(stat(path.c_str(), &status), 0) << path;
    return status;
}

// The access list, as the file system keeps it; empty where the mode alone says who may do what.
std::string access_list(const fs::path& path) {
    constexpr const char* NAME = "system.posix_acl_access";
    // The first call asks for the size alone. It returns -1 where there is no list, which max
    // turns into an empty string.
    std::string list(std::max<ssize_t>(getxattr(path.c_str(), NAME, nullptr, 0), 0), '\0');
    if (!list.empty() && getxattr(path.c_str(), NAME, list.data(), list.size()) != ssize_t(list.size())) {
        ADD_FAILURE() << "the access list of " << path << " changes while it is read";
    }
    return list;
}

// What `setfacl -m u:USER:rw` gives a file of mode 0640: the user may read and write, and so the group's
// bits of the mode, which stand for the list's mask, say read and write.
bool share_with(const fs::path& path, uid_t user) {
    struct Entry {
        uint16_t tag, permissions;
        uint32_t id;
    };
    constexpr uint32_t VERSION = 2, NOBODY_IN_PARTICULAR = ~0u;
    constexpr uint16_t OWNER_ENTRY = 1, USER_ENTRY = 2, GROUP_ENTRY = 4, MASK = 0x10, OTHERS = 0x20;
    constexpr uint16_t NOTHING = 0, READ = 4, READ_WRITE = 6;
    // The kernel wants the entries in this order, and a mask as soon as a single user is named.
    // With the version in front, the list takes 4 + 5 * 8 = 44 bytes.
    const Entry entries[] = {{OWNER_ENTRY, READ_WRITE, NOBODY_IN_PARTICULAR},
                             {USER_ENTRY, READ_WRITE, user},
                             {GROUP_ENTRY, READ, NOBODY_IN_PARTICULAR},
                             {MASK, READ_WRITE, NOBODY_IN_PARTICULAR},
                             {OTHERS, NOTHING, NOBODY_IN_PARTICULAR}};
    std::string list(reinterpret_cast<const char*>(&VERSION), sizeof VERSION);
    list.append(reinterpret_cast<const char*>(entries), sizeof entries);
    return setxattr(path.c_str(), "system.posix_acl_access", list.data(), list.size(), 0) == 0;
}

// Mounts that this process and its children alone see, gone with the case.
class PrivateMounts {
public:
    PrivateMounts() {
        left_ = outside_ >= 0 && unshare(CLONE_NEWNS) == 0;
        // Without this, mounts made here could spread to the namespace outside, where mount points
        // are often shared.
        works_ = left_ && mount(nullptr, "/", nullptr, MS_REC | MS_PRIVATE, nullptr) == 0;
    }
    ~PrivateMounts() {
        if (left_) {
            // Once the process has gone back, nothing holds the private namespace any more, and
            // its mounts vanish with it.
            EXPECT_EQ(setns(outside_, CLONE_NEWNS), 0);
        }
        if (outside_ >= 0) close(outside_);
    }
    // A copy would close the same descriptor a second time and switch namespaces again.
    PrivateMounts(const PrivateMounts&) = delete;
    PrivateMounts& operator=(const PrivateMounts&) = delete;

    bool works() const { return works_; }

private:
    // Opened before the constructor leaves the namespace, as it is the handle for the way back.
    int outside_ = open("/proc/self/ns/mnt", O_RDONLY | O_CLOEXEC);
    bool left_ = false, works_ = false;
};

// A page at a time, as a tmpfs gives out its room, until there is none.
void fill_up(const fs::path& path) {
    constexpr size_t PAGE_SIZE = 4096;
    const std::string page(PAGE_SIZE, 0);
    std::ofstream filler(path, std::ios::binary);
    // The flush sends out one page at a time, so the loop ends at the first page that finds no
    // room.
    while (filler.write(page.data(), page.size()) && filler.flush()) {
    }
}

std::set<fs::path> everything_in(const fs::path& folder) {
    // The set sorts the paths, so two listings compare equal whatever order the directory gives.
    return {fs::recursive_directory_iterator(folder), fs::recursive_directory_iterator()};
}

// What lies at the record's path, beside a plain file that the test lays out.
enum class Oddity { NONE, FIFO, LINK_TO_A_DEVICE, ACCESS_LIST, MOUNTED_IN_PLACE, FULL_DISK };

// Builds each layout in a scratch folder, then saves from a child process that has become the
// saver. Owner, mode, links, access list and surrounding files are compared before and after each
// save. The inode number tells whether the record was replaced by a new file or written over.
TEST(SaveFileLayouts, EachSaveReadsBackAndLeavesTheRecordAndWhatLiesAroundIt) {
    // Without a person or an ownership, whoever runs the tests, and what the files get by themselves.
    struct Save {
        std::optional<Person> saver;
        bool replaces = false;  // by a new file, rather than writing over the old one
    };
    // A row needs at least one save, since the first is looked at to decide on root. Where MEMBER
    // saves OWNER's record, writing over it keeps the owner; a new file would belong to MEMBER.
    const struct {
        const char* layout;
        std::optional<Ownership> folder, record;
        std::vector<Save> saves;
        bool second_name = false;
        Oddity oddity = Oddity::NONE;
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
        {"a record that its owner shares with another player by an access list",
         Ownership{OWNER.user, OWNER.group, 0755},
         Ownership{OWNER.user, OWNER.group, 0640},
         {{OWNER}, {PLAYER}},
         false,
         Oddity::ACCESS_LIST},
        {"a record mounted where it lies", {}, {}, {{std::nullopt}}, false, Oddity::MOUNTED_IN_PLACE},
        {"a record on a full disk", {}, {}, {{std::nullopt}}, false, Oddity::FULL_DISK},
        {"a FIFO in the record's place", {}, {}, {{std::nullopt}}, false, Oddity::FIFO},
        {"another player's FIFO in the record's place, in a folder that everyone may change",
         Ownership{0, 0, 0777},
         Ownership{OWNER.user, OWNER.group, 0666},
         {{PLAYER}},
         false,
         Oddity::FIFO},
        {"a link to the null device, which root saves to", {}, {}, {{ROOT}}, false, Oddity::LINK_TO_A_DEVICE},
    };
    for (const auto& [layout, folder_ownership, record_ownership, saves, second_name, oddity] : cases) {
        SCOPED_TRACE(layout);
        const bool mounts = oddity == Oddity::MOUNTED_IN_PLACE || oddity == Oddity::FULL_DISK;
        const bool needs_root = folder_ownership || record_ownership || saves.front().saver || mounts;
        if (needs_root && geteuid() != 0) {
            std::cout << "Not tried, as it needs root to lay the files out: " << layout << "\n";
            continue;
        }
        const ScratchFolder scratch;
        fs::permissions(scratch.path(), fs::perms(0755));  // for the others to come in
        // Declared after the scratch folder and so destroyed before it: the mounts are out of the
        // way when the folder is removed.
        std::optional<PrivateMounts> private_mounts;
        if (mounts && !private_mounts.emplace().works()) {
            std::cout << "Not tried, as this process may not mount: " << layout << "\n";
            continue;
        }
        if (oddity == Oddity::FULL_DISK) {
            // Mounted before anything is created inside, so that the record and the filler share
            // these 256 KB.
            ASSERT_EQ(mount("scratch", scratch.path().c_str(), "tmpfs", 0, "size=256k,mode=0755"), 0);
        }
        const fs::path folder = scratch.path() / "game", path = save_file_path(folder);
        const fs::path other_name = scratch.path() / "backup", device = scratch.path() / "null";
        fs::create_directory(folder);
        if (oddity == Oddity::FIFO) {
            ASSERT_EQ(mkfifo(path.c_str(), 0666), 0);
        } else if (oddity == Oddity::LINK_TO_A_DEVICE) {
            const dev_t NULL_DEVICE = makedev(1, 3);
            ASSERT_EQ(mknod(device.c_str(), S_IFCHR | 0666, NULL_DEVICE), 0);
            fs::create_symlink(device, path);
        } else {
            // Longer than a record, so writing over it must also cut off the last 92 bytes to
            // reach 308.
            set_file_contents(path, std::string(400, 7));
        }
        if (second_name) fs::create_hard_link(path, other_name);
        lay_out(path, record_ownership);
        lay_out(folder, folder_ownership);
        // Has to follow lay_out, because a later chmod would change the list's mask.
        if (oddity == Oddity::ACCESS_LIST && !share_with(path, PLAYER.user)) {
            std::cout << "Not tried, as this file system keeps no access list: " << layout << "\n";
            continue;
        }
        if (oddity == Oddity::MOUNTED_IN_PLACE) {
            // Bound onto itself, the file becomes a mount point, which cannot be replaced by
            // renaming another file over it.
            ASSERT_EQ(mount(path.c_str(), path.c_str(), nullptr, MS_BIND, nullptr), 0);
        }
        // Fills the disk last, once the record has its page: writing over it still works, but a
        // second file finds no room for its contents.
        if (oddity == Oddity::FULL_DISK) fill_up(scratch.path() / "filler");
        const bool is_record = oddity != Oddity::FIFO && oddity != Oddity::LINK_TO_A_DEVICE;

        s32 count = 0;
        for (const auto& [saver, replaces] : saves) {
            SCOPED_TRACE(++count);
            const struct stat before = status_of(path);
            const std::string list_before = access_list(path);
            const std::set<fs::path> around_before = everything_in(scratch.path());
            // The count differs from save to save, so a record left over from the save before
            // cannot pass for the new one.
            const SaveData record = {.games_started = count};
            const auto saved = in_child(saver, [&] { return write_save_file(path, record); });
            // The child gave no answer and in_child has already reported it; later saves would
            // build on an unknown state.
            if (!saved) break;

            if (is_record) {
                if (*saved) {
                    ADD_FAILURE() << "not saved: " << saved->message();
                    break;
                }
                // A hard link must show the new record under both names, which a replaced file
                // would not do.
                for (const fs::path& name : {path, other_name}) {
                    if (name == other_name && !second_name) continue;
                    SaveData read;
                    EXPECT_EQ(read_save_file(name, read).status, SaveFileStatus::READ);
                    EXPECT_EQ(read, record) << name;
                    EXPECT_EQ(fs::file_size(name), 308u) << name;
                }
            } else {
                EXPECT_EQ(*saved, SaveFileError::NOT_A_REGULAR_FILE) << saved->message();
                // Reading runs in a child as well, so that a read which blocks on the FIFO is
                // ended by the alarm.
                const auto reading = in_child(saver, [&] {
                    SaveData read;
                    return read_save_file(path, read);
                });
                EXPECT_EQ(reading ? reading->status : SaveFileStatus::READ, SaveFileStatus::UNREADABLE);
                EXPECT_EQ(reading ? reading->cause : std::error_code(), SaveFileError::NOT_A_REGULAR_FILE);
            }
            const struct stat after = status_of(path);
            EXPECT_EQ(after.st_uid, before.st_uid);
            EXPECT_EQ(after.st_gid, before.st_gid);
            EXPECT_EQ(after.st_mode, before.st_mode);
            EXPECT_EQ(after.st_nlink, before.st_nlink);
            EXPECT_EQ(after.st_rdev, before.st_rdev);
            // A new file has another inode number, and a file written over keeps its own.
            EXPECT_EQ(after.st_ino != before.st_ino, replaces);
            EXPECT_EQ(access_list(path), list_before) << "the access list changes";
            EXPECT_EQ(everything_in(scratch.path()), around_before) << "something is added or taken away";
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
        // Tries both ends and their neighbours: for the game level -1, 0, 6 and 7, of which 0 and
        // 6 stay. The other fields hold defaults, so a rejected value must give a wholly default
        // record.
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
    // -1 and 256 lie just outside the key codes, so the first and third actions lose both code and
    // choice; 255 is the highest code and stays with its choice of 2.
    EXPECT_EQ(repaired({.key_choice = {1, 2, 3}, .key_code = {-1, 255, 256}}),
              (SaveData{.key_choice = {0, 2, 0}, .key_code = {0, 255, 0}}));
}

TEST(RepairSaveData, KeepsOdditiesThatTheGameCopesWith) {
    const SaveData odd = {
        .magic = 1, .fast_screen = 2, .reserved_50 = -9, .graphics_level = 7, .reserved_78 = {-1}};
    // Repair must return these values untouched, so tightening it to cover one of these fields
    // would show up here.
    EXPECT_EQ(repaired(odd), odd);
}

}  // namespace

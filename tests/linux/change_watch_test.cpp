// Notices of changes to watched files and folders (inotify): which changes
// give one, which do not, and what a watch of a file replaced or deleted
// still sees.
#include <gtest/gtest.h>
#include <unistd.h>

#include <cstdio>
#include <filesystem>
#include <functional>
#include <string>

#include "platform/linux/change_watch.h"
#include "scratch_directory.h"
#include "table_rows.h"

namespace {

using testsupport::PrintTo;

// Every case starts with the file "folder/settings" ("old") in the scratch
// directory, watches a file or a folder, makes one change and takes the
// notices: pending notices are readable at once, so no waiting is needed.
struct WatchCase {
    const char* name;
    const char* watched;
    bool watchedIsFolder;
    std::function<void()> change;
    bool noticed;
};

void Append(const char* name, const char* text) {
    std::FILE* file = std::fopen(name, "a");
    std::fputs(text, file);
    std::fclose(file);
}

class ChangeWatchTest : public ScratchDirectory, public ::testing::WithParamInterface<WatchCase> {
protected:
    void SetUp() override {
        ScratchDirectory::SetUp();
        std::filesystem::create_directory("folder");
        WriteFile("folder/settings", "old");
        watch_ = rs::os::OpenChangeWatch();
        ASSERT_NE(watch_, rs::os::kNoChangeWatch);
    }
    void TearDown() override {
        rs::os::CloseChangeWatch(watch_);
        ScratchDirectory::TearDown();
    }
    bool Watch(const char* path, bool isFolder) {
        return isFolder ? rs::os::WatchFolder(watch_, path) : rs::os::WatchFile(watch_, path);
    }

    rs::os::ChangeWatch watch_ = rs::os::kNoChangeWatch;
};

TEST_P(ChangeWatchTest, NoticesExactlyTheChangesOfWhatIsWatched) {
    const WatchCase& c = GetParam();
    ASSERT_TRUE(Watch(c.watched, c.watchedIsFolder));
    EXPECT_FALSE(rs::os::TakeChangeNotices(watch_)) << "a notice before any change";
    c.change();
    EXPECT_EQ(rs::os::TakeChangeNotices(watch_), c.noticed);
    EXPECT_FALSE(rs::os::TakeChangeNotices(watch_)) << "notices left after taking them";
}

INSTANTIATE_TEST_SUITE_P(
    Changes, ChangeWatchTest,
    ::testing::Values(
        WatchCase{"FileWrittenInPlace", "folder/settings", false, [] { Append("folder/settings", "new"); }, true},
        WatchCase{"FileReplacedByRenaming", "folder/settings", false,
                  [] {
                      ScratchDirectory::WriteFile("folder/settings.new", "new");
                      std::filesystem::rename("folder/settings.new", "folder/settings");
                  },
                  true},
        WatchCase{"FileDeleted", "folder/settings", false, [] { std::filesystem::remove("folder/settings"); }, true},
        WatchCase{"FileMadeReadOnly", "folder/settings", false,
                  [] { std::filesystem::permissions("folder/settings", std::filesystem::perms::owner_read); }, true},
        WatchCase{"FileOnlyRead", "folder/settings", false, [] { (void)ScratchDirectory::ReadFile("folder/settings"); },
                  false},
        WatchCase{"FileBesideItCreated", "folder/settings", false,
                  [] { ScratchDirectory::WriteFile("folder/other", "x"); }, false},
        WatchCase{"FolderGetsAFile", "folder", true, [] { ScratchDirectory::WriteFile("folder/other", "x"); }, true},
        WatchCase{"FolderLosesAFile", "folder", true, [] { std::filesystem::remove("folder/settings"); }, true},
        WatchCase{"FolderFileRenamedIn", "folder", true,
                  [] {
                      ScratchDirectory::WriteFile("outside", "new");
                      std::filesystem::rename("outside", "folder/settings");
                  },
                  true},
        WatchCase{"FolderFileWrittenInPlace", "folder", true, [] { Append("folder/settings", "new"); }, false},
        WatchCase{"FolderBesideItChanged", "folder", true, [] { ScratchDirectory::WriteFile("beside", "x"); }, false}),
    testsupport::RowName{});

TEST_F(ChangeWatchTest, WatchingAPathThatIsNotThereOrNotAFolderFails) {
    EXPECT_FALSE(rs::os::WatchFile(watch_, "absent"));
    EXPECT_FALSE(rs::os::WatchFolder(watch_, "absent/folder"));
    EXPECT_FALSE(rs::os::WatchFolder(watch_, "folder/settings"));
    EXPECT_FALSE(rs::os::WatchFile(rs::os::kNoChangeWatch, "folder/settings"));
    EXPECT_FALSE(rs::os::TakeChangeNotices(rs::os::kNoChangeWatch));
}

// A file replaced by renaming is another file: the watch of the path sees
// the new one only once the path is watched again. Watching the same file
// twice is no failure.
TEST_F(ChangeWatchTest, AReplacedFileIsWatchedAgainByItsPath) {
    ASSERT_TRUE(rs::os::WatchFile(watch_, "folder/settings"));
    ASSERT_TRUE(rs::os::WatchFile(watch_, "folder/settings"));
    WriteFile("folder/settings.new", "new");
    std::filesystem::rename("folder/settings.new", "folder/settings");
    ASSERT_TRUE(rs::os::TakeChangeNotices(watch_));

    Append("folder/settings", "unseen");
    EXPECT_FALSE(rs::os::TakeChangeNotices(watch_)) << "the new file was watched without being asked";

    ASSERT_TRUE(rs::os::WatchFile(watch_, "folder/settings"));
    Append("folder/settings", "seen");
    EXPECT_TRUE(rs::os::TakeChangeNotices(watch_));
}

}  // namespace

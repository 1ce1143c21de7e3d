// What else lies in the data folder, or uses it, cannot cost a save or hold the game up.
#include <gmock/gmock.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <fmt/format.h>

#include <fstream>
#include <map>
#include <span>

#include "engine/app/files.h"
#include "engine/app/prefs.h"
#include "shell/archive/archive_file.h"
#include "shell/archive/archive_manager.h"
#include "support/game_test.h"
#include "support/without_override.h"

namespace dravok {
namespace {

namespace fs = std::filesystem;

// Leads from the start menu into a new game as far as its first checkpoint. The tests follow it
// with a pause, after which the archives are on disk.
constexpr const char* kToACheckpoint = "press 开始游戏 新游戏 确定\nread-until card:1\npress card:1\nread-on";

// The stream is a temporary, so the file is closed and its bytes are written by the end of the
// statement. An existing file is cut to nothing first.
void Put(const fs::path& file, const std::string& bytes) { std::ofstream(file, std::ios::binary) << bytes; }

// What the folder holds: each name with its bytes, or with what else it is.
std::map<std::string, std::string> Contents(const fs::path& folder) {
  std::map<std::string, std::string> contents;
  for (const auto& entry : fs::directory_iterator(folder)) {
    std::string& held = contents[entry.path().filename()];
    // Links have to be sorted out first, because is_regular_file looks through a link at its
    // target.
    if (entry.is_symlink()) {
      held = "a link to " + fs::read_symlink(entry).string();
    } else if (!entry.is_regular_file()) {
      // Folders and pipes are only named. Reading a pipe that has no writer would block the test.
      held = "not a file";
    } else {
      held = files::Read(entry).value();
    }
  }
  return contents;
}

using DataFolderTest = GameTest;

TEST_F(DataFolderTest, ALinkPlantedBesideASaveIsNeitherFollowedNorPublished) {
  const TemporaryFolder outside;
  const fs::path target = outside.Path() / "precious";
  Put(target, "precious");
  const std::vector<std::string> names{"Archive.dat", "GameArchive.dat", "Settings.json"};
  // A write that opened this name would go through the link into the target, and one that then
  // renamed it would leave a link where the save belongs.
  for (const std::string& name : names) fs::create_symlink(target, DataFolder() / (name + ".new"));

  // The pause brings out both archives. Settings.json has a write of its own, which the changed
  // volume and the step after it cause.
  ASSERT_TRUE(Play(kToACheckpoint) && Play("pause"));
  prefs::SetFloat("Volume", 0.5f);
  Step();

  EXPECT_EQ(files::Read(target), "precious");
  for (const std::string& name : names) {
    SCOPED_TRACE(name);
    EXPECT_FALSE(fs::is_symlink(DataFolder() / name));
    EXPECT_TRUE(fs::is_regular_file(DataFolder() / name));
  }
  // The saves must also load, as a regular file alone could still be empty or cut short.
  EXPECT_TRUE(ArchiveManager::ExistLevelArchieve());
  EXPECT_TRUE(ArchiveManager::LoadGameArchive());
}

TEST_F(DataFolderTest, WhatAKilledWriteLeftBesideASaveGoesAtTheNextStart) {
  const TemporaryFolder outside;
  const fs::path target = outside.Path() / "precious";
  Put(target, "precious");
  std::vector<std::string> leftovers;
  // A write's temporary name is the save's name, then .new. and eight lower-case hexadecimal
  // digits. Each save gets one leftover that is a file and one that is a link.
  for (const std::string save : {"Archive.dat", "GameArchive.dat", "Settings.json", "Achievements.json"}) {
    Put(DataFolder() / (save + ".new.0123abcd"), "half a save");
    fs::create_symlink(target, DataFolder() / (save + ".new.fedcba98"));
    leftovers.insert(leftovers.end(), {save + ".new.0123abcd", save + ".new.fedcba98"});
  }
  // Not a write's name, not a save's, or not a file.
  const std::vector<std::string> others{
      "Archive.dat.new",          "Archive.dat.new.0123abc",  "Archive.dat.new.0123abcde",
      "Archive.dat.new.0123ABCD", "Archive.dat.new.0123abcg", "Notes.txt.new.0123abcd",
      "Archive.dat.0123abcd",     "Archive.dat.new.00000000", "GameArchive.dat.new.00000000"};
  // The last two names are left out here: they have the right form for a leftover, and must
  // survive only because a folder and a pipe are made under them.
  for (const std::string& other : std::span(others).first(others.size() - 2)) Put(DataFolder() / other, other);
  fs::create_directory(DataFolder() / others.end()[-2]);
  mkfifo((DataFolder() / others.back()).c_str(), 0644);
  // Taken once everything is in place, so that the comparison after the start covers the folder
  // and the pipe too.
  const auto before = Contents(DataFolder());

  Relaunch();
  const auto after = Contents(DataFolder());
  for (const std::string& leftover : leftovers) EXPECT_FALSE(after.contains(leftover)) << leftover;
  for (const std::string& other : others) EXPECT_EQ(after.at(other), before.at(other)) << other;
  // The links among the leftovers are gone, but what they pointed to is untouched.
  EXPECT_EQ(files::Read(target), "precious");
  EXPECT_TRUE(Logged("removed " + (DataFolder() / "Archive.dat.new.0123abcd").string()));
}

// What is there but cannot be opened is not damage: it stays as it is, is not written over, and the game plays on.
TEST_F(DataFolderTest, ASaveThatCannotBeOpenedIsLeftAsItIs) {
  const fs::path save = ArchiveManager::ArchivePath();
  // Each of these would trap a plain read: a folder has no bytes to give, a pipe waits for a
  // writer, and the device never ends.
  const std::pair<const char*, std::function<void()>> cases[] = {
      {"a folder", [&] { fs::create_directory(save); }},
      {"a pipe", [&] { mkfifo(save.c_str(), 0644); }},
      {"a link to an endless device", [&] { fs::create_symlink("/dev/zero", save); }},
  };
  for (const auto& [what, make] : cases) {
    SCOPED_TRACE(what);
    Relaunch();
    // Made after the relaunch, so it is the menu that meets it first, when it looks for a game to
    // continue.
    make();
    const auto before = Contents(DataFolder());
    EXPECT_TRUE(Play("press 开始游戏\nexpect control 新游戏\nexpect no text 继续游戏"));
    EXPECT_TRUE(Logged("cannot read " + save.string()));
    EXPECT_TRUE(Play("press 新游戏 确定\nread-until card:1\npress card:1\nread-on\npause"));
    // For a folder or a pipe this compares the words "not a file", for the link its target. A save
    // renamed into place would show here as its bytes.
    EXPECT_EQ(Contents(DataFolder()).at("Archive.dat"), before.at("Archive.dat"));
    EXPECT_FALSE(fs::exists(save.string() + ".damaged"));
    // The other archive is a separate file, and its saving goes on while the level's is held back.
    EXPECT_TRUE(ArchiveManager::LoadGameArchive());
    fs::remove(save);
  }
}

TEST_F(DataFolderTest, ASaveThatMayNotBeReadIsNeitherSetAsideNorWrittenOver) {
  const fs::path save = ArchiveManager::GameArchivePath();
  Put(save, "every ending so far");
  fs::permissions(save, fs::perms::none);
  {
    // Root may read a file whatever its permission bits say, so the refusal can only be seen while
    // this guard is held.
    const WithoutOverride as_a_player;
    Relaunch();
    EXPECT_TRUE(Play("press 开始游戏\nexpect control 新游戏"));
    EXPECT_TRUE(Logged("cannot read " + save.string() + ": Permission denied"));
    // Asks for the write directly. A file can be replaced by a rename with rights on its folder
    // alone, so its own permissions would not keep it from being lost.
    ArchiveManager::SaveToJosnFormGameData();
  }
  // The test itself needs the rights back to read the file.
  fs::permissions(save, fs::perms::owner_read | fs::perms::owner_write);
  EXPECT_EQ(files::Read(save), "every ending so far");
  EXPECT_FALSE(fs::exists(save.string() + ".damaged"));
}

TEST_F(DataFolderTest, EachDamagedFileIsKeptUnderItsOwnName) {
  const fs::path save = ArchiveManager::ArchivePath();
  for (const std::string bytes : {"first", "second", "third"}) {
    Put(save, bytes);
    // The question has a side effect: a save that does not decode is moved to a free name at once,
    // which clears the path for the next round.
    EXPECT_FALSE(ArchiveManager::ExistLevelArchieve());
  }
  const auto kept = Contents(DataFolder());
  // The first name has no number and the next starts at 2, so three damaged saves end as .damaged,
  // .2.damaged and .3.damaged.
  EXPECT_EQ(kept.at("Archive.dat.damaged"), "first");
  EXPECT_EQ(kept.at("Archive.dat.2.damaged"), "second");
  EXPECT_EQ(kept.at("Archive.dat.3.damaged"), "third");
}

// With no name left to keep it under, a damaged save stays where it is, and the game saves nothing over it.
TEST_F(DataFolderTest, ADamagedSaveWithNoNameLeftIsNotWrittenOver) {
  const fs::path save = ArchiveManager::ArchivePath();
  Put(save.string() + ".damaged", "kept");
  // With the plain .damaged above, the numbers 2 to 1000 fill all 1000 names.
  for (int name = 2; name <= 1000; ++name) Put(fmt::format("{}.{}.damaged", save.string(), name), "kept");
  Put(save, "the only copy");
  Relaunch();
  EXPECT_TRUE(Play("press 开始游戏\nexpect no text 继续游戏"));
  EXPECT_TRUE(Logged("there are 1000 such files already, so it is left where it is"));
  EXPECT_TRUE(Play("press 新游戏 确定\nread-until card:1\npress card:1\nread-on\npause"));
  EXPECT_EQ(files::Read(save), "the only copy");
  EXPECT_FALSE(fs::exists(save.string() + ".1001.damaged"));
}

TEST_F(DataFolderTest, AFileFarLargerThanAnySaveIsSetAsideUnread) {
  const fs::path save = ArchiveManager::GameArchivePath();
  // The file begins as a well-formed archive, so its first bytes alone give no reason to refuse
  // it.
  Put(save, archive::Seal("{}", ArchiveManager::Encrypt()));
  // 4 GiB. The braces make the shift 64 bits wide; as an int it would overflow.
  constexpr std::uintmax_t kHuge = std::uintmax_t{4} << 30;
  fs::resize_file(save, kHuge);
  EXPECT_FALSE(ArchiveManager::LoadGameArchive());
  // The full size under the new name shows that the file was moved, not cut or rewritten.
  EXPECT_EQ(fs::file_size(save.string() + ".damaged"), kHuge);
}

// A second copy of the game, as a process of its own that starts while this one plays.
TEST_F(DataFolderTest, ASecondCopySaysSoOnceAndWritesNothing) {
  ASSERT_TRUE(Play(kToACheckpoint) && Play("pause"));
  // Played alone, the game would set this file aside. The second copy must leave even that undone.
  Put(DataFolder() / "Achievements.json", "damaged");
  // To the second copy, a write of the first may be under way.
  Put(DataFolder() / "Archive.dat.new.0123abcd", "half a save");
  const auto before = Contents(DataFolder());

  const pid_t child = fork();
  ASSERT_GE(child, 0);
  if (child == 0) {
    // The child starts with a copy of the parent's log, whose lines must not count as its own.
    log_.clear();
    Relaunch();
    // Goes past several points at which a lone game would save, so that a notice given at each
    // attempt would be counted more than once.
    const bool played = Play(kToACheckpoint) && Play("pause\npress 设置 返回主菜单\nexpect scene menu");
    const auto said = std::ranges::count_if(
        log_, [](const std::string& line) { return line.find("another copy of the game") != line.npos; });
    // The parent does not see a failed expectation in the child, so the result travels in the exit
    // code. _exit also skips the destructors and exit handlers, which would otherwise act on what
    // the parent still uses.
    _exit(played && said == 1 ? 0 : 1);
  }
  int status = 0;
  waitpid(child, &status, 0);
  // A child killed by a signal has no exit code to trust, so the way it ended is checked first.
  EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0);
  EXPECT_EQ(Contents(DataFolder()), before);

  // This copy still saves.
  ASSERT_TRUE(Play("investigate 2\npause"));
  // Shows that the folder stayed the same above because of the second copy's restraint, not
  // because saving had stopped for both.
  EXPECT_NE(Contents(DataFolder()).at("Archive.dat"), before.at("Archive.dat"));
}

// Such a folder may be written and searched, but not listed.
TEST_F(DataFolderTest, AFolderThatMayNotBeListedIsLockedAllTheSame) {
  ASSERT_TRUE(Play(kToACheckpoint) && Play("pause"));
  Put(DataFolder() / "Archive.dat.new.0123abcd", "half a save");
  // The lock file has to be made anew under the narrowed rights, not merely opened.
  fs::remove(DataFolder() / "Dravok.lock");
  const WithoutOverride as_a_player;
  // Write and search rights are enough to create or open a file whose name is known. Only listing
  // needs the read right.
  fs::permissions(DataFolder(), fs::perms::owner_write | fs::perms::owner_exec);
  log_.clear();
  Relaunch();
  EXPECT_TRUE(Logged("cannot look in " + DataFolder().string() + " for what writes that did not finish left there"));
  EXPECT_FALSE(Logged("cannot lock"));

  const pid_t child = fork();
  ASSERT_GE(child, 0);
  if (child == 0) {
    log_.clear();
    Relaunch();
    // Only a lock that the parent really holds makes the child say this.
    _exit(Logged("another copy of the game uses " + DataFolder().string()) ? 0 : 1);
  }
  int status = 0;
  waitpid(child, &status, 0);
  // Given back before the last checks and before the folder has to be cleared away.
  fs::permissions(DataFolder(), fs::perms::owner_all);
  EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0);
  // Leftovers are found by listing the folder, so this one has to stay.
  EXPECT_TRUE(fs::exists(DataFolder() / "Archive.dat.new.0123abcd"));
}

// Where not even a file can be made, the game plays on and says once that it could not lock.
TEST_F(DataFolderTest, AFolderThatCannotBeLockedIsSaidSoInOneLine) {
  fs::remove(DataFolder() / "Dravok.lock");
  const WithoutOverride as_a_player;
  // Without the write right no file can be created, and the lock file was just removed.
  fs::permissions(DataFolder(), fs::perms::owner_read | fs::perms::owner_exec);
  log_.clear();
  Relaunch();
  fs::permissions(DataFolder(), fs::perms::owner_all);
  EXPECT_EQ(std::ranges::count_if(log_, [](const std::string& line) { return line.find("cannot lock") != line.npos; }),
            1);
  EXPECT_TRUE(Logged("cannot lock " + (DataFolder() / "Dravok.lock").string() + ": Permission denied"));
}

}  // namespace
}  // namespace dravok

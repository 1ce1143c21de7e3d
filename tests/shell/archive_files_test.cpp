/*
 * Writes archive files in good, damaged and interrupted states and checks what the manager makes
 * of them on loading. Sealed and Level build valid files with chosen content, Put writes bytes
 * unchanged, and SetAsideName gives the place where a damaged file should end up. The later tests
 * break off real saves, by killing a child process or limiting file size, and expect the previous
 * or the complete new archive to be readable. The last one bounds the time of restoring by the
 * time of reading.
 */
#include <gmock/gmock.h>
#include <signal.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <fstream>

#include "engine/app/files.h"
#include "shell/archive/archive_file.h"
#include "shell/archive/archive_manager.h"
#include "shell/state/game_line_manager.h"
#include "shell/state/game_manager.h"
#include "support/game_test.h"

namespace dravok {
namespace {

namespace fs = std::filesystem;

std::string Sealed(std::string_view json) { return archive::Seal(json, ArchiveManager::Encrypt()); }

// The members are put in as raw JSON text, so a test can pass values of the wrong type or range.
std::string Level(const std::string& members) { return Sealed(R"({"levelData":{"Page":2,)" + members + "}}"); }

void Put(const fs::path& file, const std::string& bytes) { std::ofstream(file, std::ios::binary) << bytes; }

// The ending is appended, not exchanged, so the archive's full name stays readable in it.
fs::path SetAsideName(fs::path file) { return file += ".damaged"; }

using ArchiveFiles = GameTest;

TEST_F(ArchiveFiles, ADamagedArchiveIsSetAsideAndCostsNothingElse) {
  const std::string sound = Level(R"("San":5)");
  // The bytes ahead of the text's length, so that the two length cases can put a length of their
  // own after them.
  const std::string preamble = sound.substr(0, 22);
  // The cases reach further into loading as they go on: the wrapper, Base64, the cipher, the JSON
  // text, the types and ranges of its values, and last the ids that the game must know. The number
  // too large is 2^32, one more than 32 bits can hold.
  const std::pair<const char*, std::string> cases[] = {
      {"empty", ""},
      {"cut in the header", sound.substr(0, 10)},
      {"cut in the text", sound.substr(0, sound.size() - 9)},
      {"no end mark", sound.substr(0, sound.size() - 1) + "x"},
      {"a length of 32 GiB", preamble + "\xFF\xFF\xFF\xFF\x7F" + "AAAA\x0B"},
      {"a length without end", preamble + std::string(40, '\x80')},
      {"not Base64", archive::WrapString("AA=A*!AA")},
      {"half a block", archive::WrapString("AAAAAAAAAAA=")},
      {"no block", archive::WrapString("")},
      {"another key", archive::Seal("{}", std::string(32, 'k'))},
      {"not JSON", Sealed(R"({"levelData":)")},
      {"nested very deep", Sealed(std::string(100'000, '[') + std::string(100'000, ']'))},
      {"no chapter", Sealed(R"({"levelData":null})")},
      {"a text for a number", Level(R"("San":"5")")},
      {"a fraction", Level(R"("San":1.5)")},
      {"too large a number", Level(R"("San":4294967296)")},
      {"a number for a list", Level(R"("clueItems":3)")},
      {"null in a list", Level(R"("gameline":[null])")},
      {"an unknown card", Level(R"("clueItems":[{"ID":99999,"type":1}])")},
      {"an unknown label", Level(R"("labelItems":[{"ID":99999,"Type":1}])")},
      {"an unknown report", Level(R"("b_white":true,"whiteindex":9)")},
      {"an unknown memory layer", Level(R"("Memory":2)")},
      {"an unknown chapter", Sealed(R"({"levelData":{"Page":9}})")},
  };
  const fs::path file = ArchiveManager::ArchivePath();
  // A good game archive lies beside the level archive, to show in each round that damage to one
  // does not cost the other.
  Put(ArchiveManager::GameArchivePath(), files::Read("shell/fixtures/GameArchive.dat").value());
  Put(file, sound);
  // The undamaged file must be accepted first; otherwise the refusals below could come from how
  // Level builds its files.
  ASSERT_TRUE(ArchiveManager::ExistLevelArchieve());

  for (const auto& [what, bytes] : cases) {
    SCOPED_TRACE(what);
    Put(file, bytes);
    EXPECT_FALSE(ArchiveManager::ExistLevelArchieve());
    EXPECT_FALSE(fs::exists(file));
    // The damaged bytes must be kept exactly, even when there are none.
    EXPECT_EQ(files::Read(SetAsideName(file)), bytes);
    EXPECT_TRUE(ArchiveManager::LoadGameArchive());
    // Removed so that the next round cannot pass on the copy of this one.
    fs::remove(SetAsideName(file));
  }
  // The text of one that deciphers is logged before it is read, for whoever finds it set aside.
  EXPECT_TRUE(Logged(R"(读取到的全部数据是  关卡数据 >>>
 >>>{"levelData":{"Page":2,"San":"5"}})"));
  // The log may hold the deciphered text but must not give away the key.
  EXPECT_FALSE(Logged(ArchiveManager::Encrypt()));
}

TEST_F(ArchiveFiles, TheMenuWorksOverTwoDamagedArchives) {
  Put(ArchiveManager::GameArchivePath(), "rubbish");
  Put(ArchiveManager::ArchivePath(), Level(R"("clueItems":[{"ID":99999,"type":1}])"));
  Relaunch();
  // The start menu must offer a new game and show no text for continuing one.
  EXPECT_TRUE(Play("press 开始游戏\nexpect control 新游戏\nexpect no text 继续游戏"));
  EXPECT_EQ(files::Read(SetAsideName(ArchiveManager::GameArchivePath())), "rubbish");
}

TEST_F(ArchiveFiles, AKillInTheMiddleOfSavingLeavesAReadableArchive) {
  constexpr int kNodes = 300;
  for (int branch = 0; branch < kNodes; ++branch) GameLineManager::Instance()->AllGameLineList.emplace_back(2, branch);
  const auto start = std::chrono::steady_clock::now();
  // Besides being timed, this save leaves a complete archive on disk, so that a child killed
  // before it has written anything still finds the parent reading a full one.
  ArchiveManager::SaveToJosnFormGameData();
  const auto one_save = std::chrono::duration_cast<std::chrono::microseconds>(std::chrono::steady_clock::now() - start);

  // The kills sweep over the first two saves of a child, on a machine of any speed.
  constexpr int kKills = 40;
  for (int round = 0; round < kKills; ++round) {
    const pid_t child = fork();
    ASSERT_GE(child, 0);
    while (child == 0) ArchiveManager::SaveToJosnFormGameData();
    // Round 0 kills at once, round 20 after about the time of one save and round 39 after 1.95 of
    // them.
    usleep(static_cast<useconds_t>(one_save.count() * 2 * round / kKills));
    kill(child, SIGKILL);
    // Waits until the child is really gone, so that nothing writes while the parent reads.
    waitpid(child, nullptr, 0);

    const std::optional<SaveGameData> saved = ArchiveManager::LoadGameArchive();
    log_.clear();
    ASSERT_TRUE(saved) << "after kill " << round;
    // A shortened archive would have fewer nodes, so the count shows that the file is whole.
    ASSERT_EQ(std::ssize(saved->gameData->allgameline), kNodes);
  }
}

// A limit on the size of files stops the write at a known byte, as a full disk does.
TEST_F(ArchiveFiles, AWriteThatFailsHalfWayKeepsTheSaveBefore) {
  GameManager::Instance()->SetMaxPart(3);
  ArchiveManager::SaveToJosnFormGameData();
  GameManager::Instance()->SetMaxPart(4);

  rlimit usual{};
  getrlimit(RLIMIT_FSIZE, &usual);
  // Only the soft limit is lowered to 30 bytes. The hard limit stays, as it has to allow raising
  // the soft one again.
  const rlimit tight{30, usual.rlim_max};
  // By default this signal ends the process. Ignored, it lets the write fail with an error that
  // the save can handle.
  const auto usual_handler = signal(SIGXFSZ, SIG_IGN);
  setrlimit(RLIMIT_FSIZE, &tight);
  ArchiveManager::SaveToJosnFormGameData();
  // The usual limit returns before the checks, so that nothing after this save is bound by 30
  // bytes.
  setrlimit(RLIMIT_FSIZE, &usual);
  signal(SIGXFSZ, usual_handler);

  EXPECT_TRUE(Logged("GameArchive.dat"));
  // The 3 of the first save, not the 4 that could not be written.
  EXPECT_EQ(ArchiveManager::LoadGameArchive().value().gameData->MaxPage, 3);
}

// On the menu there is no board to capture.
TEST_F(ArchiveFiles, ACheckpointWhoseCaptureFailsShutsTheGateAgain) {
  ArchiveManager::NotSave = true;
  ArchiveManager::SaveCheckpoint();
  // The flag was set beforehand and must be set again after the failure, or later saves would get
  // through.
  EXPECT_TRUE(ArchiveManager::NotSave);
  EXPECT_TRUE(Logged(ArchiveManager::ArchivePath().string() + " was not written"));
  EXPECT_FALSE(fs::exists(ArchiveManager::ArchivePath()));
  // The game archive does not depend on a board and is written all the same.
  EXPECT_TRUE(ArchiveManager::LoadGameArchive());
}

// Timed against reading the same file, so that the machine's speed does not matter.
TEST_F(ArchiveFiles, RestoringManyNodesTakesLittleMoreThanReadingThem) {
  constexpr int kNodes = 100'000;
  // A reference to the manager's own list, so the size check below sees what the restore has put
  // there.
  auto& nodes = GameLineManager::Instance()->AllGameLineList;
  for (int branch = 0; branch < kNodes; ++branch) nodes.emplace_back(2, branch);
  ArchiveManager::SaveToJosnFormGameData();
  // The best of three rounds keeps a chance delay in one of them from deciding the result.
  const auto fastest = [](void (*work)()) {
    auto best = std::chrono::steady_clock::duration::max();
    for (int round = 0; round < 3; ++round) {
      const auto start = std::chrono::steady_clock::now();
      work();
      best = std::min(best, std::chrono::steady_clock::now() - start);
    }
    return best;
  };
  const auto read = fastest([] { ArchiveManager::LoadGameArchive(); });
  const auto restored = fastest(ArchiveManager::LoadGameData);
  // Three restores must not pile up: the list is replaced, not added to.
  EXPECT_EQ(std::ssize(nodes), kNodes);
  // Work per node that grew with the length of the list would go far beyond this factor at 100,000
  // nodes.
  EXPECT_LT(restored, 3 * read);
}

}  // namespace
}  // namespace dravok

/*
 * Plays a saved game on while its folder cannot take the save, once through a file size limit and
 * once through permissions, and checks that play goes on, the error is logged and the old files
 * stay as they were. SetUp makes the save and remembers the files, PlayOn runs under the obstacle,
 * and ExpectAnErrorAndNoHarm follows once the obstacle is gone, since it plays again.
 */
#include <gmock/gmock.h>
#include <signal.h>
#include <sys/resource.h>
#include <unistd.h>

#include <map>

#include "engine/app/files.h"
#include "support/game_test.h"
#include "support/without_override.h"

namespace dravok {
namespace {

namespace fs = std::filesystem;

// While it lives, no file grows beyond a few bytes.
class FullDisk {
 public:
  // With the signal ignored, a write past 10 bytes fails with an error, where by default the
  // signal would end the process. The hard limit is kept, so the destructor can raise the soft one
  // again.
  FullDisk() : usual_handler_(signal(SIGXFSZ, SIG_IGN)) {
    getrlimit(RLIMIT_FSIZE, &usual_);
    const rlimit tight{10, usual_.rlim_max};
    setrlimit(RLIMIT_FSIZE, &tight);
  }
  ~FullDisk() {
    setrlimit(RLIMIT_FSIZE, &usual_);
    signal(SIGXFSZ, usual_handler_);
  }

 private:
  rlimit usual_{};
  sighandler_t usual_handler_;
};

// While it lives, the folder can only be read, even by root.
class ReadOnly {
 public:
  explicit ReadOnly(fs::path folder) : folder_(std::move(folder)) {
    fs::permissions(folder_, fs::perms::owner_read | fs::perms::owner_exec);
    as_a_player_.emplace();
  }
  ~ReadOnly() {
    // Undone in the reverse order, so the folder's permissions are restored with the same rights
    // that changed them.
    as_a_player_.reset();
    fs::permissions(folder_, fs::perms::owner_all);
  }

 private:
  fs::path folder_;
  std::optional<WithoutOverride> as_a_player_;
};

class UnwritableFolder : public GameTest {
 protected:
  void SetUp() override {
    ASSERT_TRUE(Play("press 开始游戏 新游戏 确定\nread-until card:1\npress card:1\nread-on\npause"));
    before_ = Files();
    ASSERT_TRUE(before_.contains("Archive.dat"));
  }

  // A new process continues the save, gets further than it and leaves.
  testing::AssertionResult PlayOn() {
    Relaunch();
    return Play(
        "press 开始游戏 继续游戏\ninvestigate 2\nexpect label 1\npause\n"
        "press 设置 返回主菜单\nexpect scene menu");
  }

  void ExpectAnErrorAndNoHarm(const std::string& reason) {
    EXPECT_TRUE(Logged("cannot write " + (DataFolder() / "Archive.dat").string() + ": " + reason));
    // Compared before Relaunch, because the play after it may write to the folder.
    EXPECT_EQ(Files(), before_);
    Relaunch();
    EXPECT_TRUE(Play("press 开始游戏 继续游戏\nexpect card 2 3\nexpect no label 1"));
  }

 private:
  std::map<std::string, std::string> Files() const {
    std::map<std::string, std::string> contents;
    for (const auto& file : fs::directory_iterator(DataFolder())) {
      contents[file.path().filename()] = files::Read(file).value();
    }
    return contents;
  }

  std::map<std::string, std::string> before_;
};

TEST_F(UnwritableFolder, TheGamePlaysOnWithAFullDisk) {
  {
    const FullDisk full;
    EXPECT_TRUE(PlayOn());
  }
  ExpectAnErrorAndNoHarm("File too large");
}

TEST_F(UnwritableFolder, TheGamePlaysOnInAReadOnlyFolder) {
  {
    const ReadOnly locked(DataFolder());
    EXPECT_TRUE(PlayOn());
  }
  ExpectAnErrorAndNoHarm("Permission denied");
}

}  // namespace
}  // namespace dravok

/*
 * Checks that settings and asset reads hold up against a full disk, a damaged file and paths that
 * lead out of the assets, restarting the engine where the stored file must be read anew.
 */
#include "engine/app/prefs.h"

#include <signal.h>
#include <sys/resource.h>

#include "engine/app/files.h"
#include "engine/app/resources.h"
#include "support/engine_test.h"

namespace dravok {
namespace {

using StorageTest = EngineTest;

TEST_F(StorageTest, SettingsLastAndAFailedWriteKeepsTheOldOnes) {
  prefs::SetFloat("Volume", 0.25f);
  Step();
  // A limit on the size of files stops the write, as a full disk does.
  rlimit usual{};
  getrlimit(RLIMIT_FSIZE, &usual);
  const rlimit tight{10, usual.rlim_max};
  // Going over the limit raises SIGXFSZ, which ends the process by default. Ignored, it lets the
  // write fail with an error instead.
  const auto usual_handler = signal(SIGXFSZ, SIG_IGN);
  setrlimit(RLIMIT_FSIZE, &tight);
  prefs::SetFloat("Volume", 0.75f);
  Step();
  setrlimit(RLIMIT_FSIZE, &usual);
  signal(SIGXFSZ, usual_handler);
  EXPECT_TRUE(Logged("cannot write"));
  RestartEngine();
  EXPECT_EQ(prefs::GetFloat("Volume"), 0.25f);
  // A value stored as a number and asked for as a string gives the caller's fallback.
  EXPECT_EQ(prefs::GetString("Volume", "other type"), "other type");
}

TEST_F(StorageTest, DamagedSettingsAreKeptAsideAndCountAsAbsent) {
  files::WriteAtomically(DataFolder() / "Settings.json", "{\"Size\": ");
  RestartEngine();
  EXPECT_FALSE(prefs::Has("Size"));
  EXPECT_EQ(files::Read(DataFolder() / "Settings.json.damaged"), "{\"Size\": ");
}

TEST_F(StorageTest, AResourcePathCannotLeaveTheAssets) {
  // Shows that an ordinary path can be read, so the refusals below are due to the paths.
  EXPECT_TRUE(resources::Read("Pictures/stone.svg"));
  EXPECT_FALSE(resources::Read("Pictures/../../CMakeLists.txt"));
  EXPECT_FALSE(resources::Read(std::filesystem::absolute("CMakeLists.txt")));
}

}  // namespace
}  // namespace dravok

/*
 * Writes small tables into a data folder and reads them back through ConfigManager, one row to a
 * line and cells parted by bars. Rows are kept after the first successful read, while a failed
 * read is tried anew on the next call. The last test needs no engine: it hands cells straight to
 * the helpers that fill arrays from a range.
 */
#include <gmock/gmock.h>

#include "engine/app/files.h"
#include "engine/app/resources.h"
#include "framework/config/config_manager.h"
#include "framework/config/resource_init_util.h"
#include "framework/framework_test.h"

namespace dravok {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;

class TableTest : public FrameworkTest {
 protected:
  TableTest() {
    resources::Reset(DataFolder());
    std::filesystem::create_directory(DataFolder() / "Config");
  }
  void Write(const std::string& table, std::string_view text) {
    files::WriteAtomically(DataFolder() / "Config" / (table + ".txt"), text);
  }
};

TEST_F(TableTest, ReadsCellsByTheirRulesAndOnlyOnce) {
  // The byte order mark and the blank lines yield nothing, and the surplus eighth cell of the
  // second row is dropped. In the first row "3, 4,,x" becomes 3, 4, 0, 0, since an empty or
  // unreadable number counts as 0; 1.5 and the overflowing 99999999999 do too. The carriage return
  // stays in the last text.
  Write("ChatCfg", "\uFEFF7|a&&b\\n| |3, 4,,x| +2 |1.5|9/8\r\n\n \t\r\n-1|||||99999999999||surplus\n");
  const auto& rows = ConfigManager::GetConfigList<ChatCfg>();
  ASSERT_EQ(rows.size(), 2u);
  EXPECT_EQ(rows[0].ID, 7);
  EXPECT_THAT(rows[0].Content, ElementsAre("a", "", "b\\n"));
  EXPECT_THAT(rows[0].Choose, IsEmpty());
  EXPECT_THAT(rows[0].Next, ElementsAre(3, 4, 0, 0));
  EXPECT_EQ(rows[0].Page, 2);
  EXPECT_EQ(rows[0].Event, 0);
  EXPECT_EQ(rows[0].Born, "9/8\r");
  EXPECT_EQ(rows[1].Event, 0);

  // The file is now empty, yet the lookup returns the address of the row read before.
  Write("ChatCfg", "");
  EXPECT_EQ(ConfigManager::GetConfigByID<ChatCfg>(-1), &rows[1]);
  EXPECT_FALSE(ConfigManager::CheckConfigByID<ChatCfg>(8));
}

TEST_F(TableTest, AFailureNamesTheTableAndTheLine) {
  const auto failure = [](const char* message) {
    return testing::ThrowsMessage<std::runtime_error>(HasSubstr(message));
  };
  const auto read = [] { ConfigManager::GetConfigList<ClueItemCfg>(); };
  EXPECT_THAT(read, failure("ClueItemCfg is missing"));
  Write("ClueItemCfg", "1|a|0||0\n\n2|b|0|\n");
  EXPECT_THAT(read, failure("ClueItemCfg, line 3"));
  Write("ClueItemCfg", "1|a|0||0\n1|b|0||0\n");
  EXPECT_THAT(read, failure("ClueItemCfg, line 2"));
}

TEST_F(TableTest, AShortTranslationIsLoggedAndKept) {
  const auto rows = ParseTable<TextCfg>("1|雨|rain");
  EXPECT_EQ(rows.at(0).en, "rain");
  EXPECT_TRUE(Logged("错误文本1|雨|rain"));
}

TEST(CellRanges, DropBlankEndsAndRunsAndRefuseAMisfit) {
  struct Joined : BaseUserType {
    std::string text;
    void Init(Cells data, int start, int end) override { text = data[start] + data[end]; }
  };
  const std::vector<std::string> cells{"1", "0", "", " ", "5", "x", "", ""};

  std::optional<std::vector<bool>> truths;
  ResourceInitUtil::InitDefaultArray(cells, 0, 20, truths);
  // The end of 20 is cut to the cells there are and the two blank ones at the tail are dropped,
  // which leaves six. Empty and "0" are false; a space or "x" is true.
  EXPECT_THAT(truths.value(), ElementsAre(true, false, false, true, true, true));
  ResourceInitUtil::InitDefaultArray(cells, 6, 7, truths);
  EXPECT_FALSE(truths);

  // Within one cell, truth values are read even from a blank one.
  std::vector<bool> listed;
  ResourceInitUtil::InitShortArray("", listed);
  EXPECT_THAT(listed, ElementsAre(false));
  ResourceInitUtil::InitShortArray(" ,0", listed);
  EXPECT_THAT(listed, ElementsAre(true, false));

  std::optional<std::vector<Joined>> runs;
  ResourceInitUtil::InitUserArray(cells, 0, 7, 2, runs);
  // Of the pairs (1, 0), (empty, space), (5, x) and (empty, empty), the two blank ones are left
  // out.
  ASSERT_EQ(runs.value().size(), 2u);
  EXPECT_EQ(runs->back().text, "5x");
  EXPECT_THROW(ResourceInitUtil::InitUserArray(cells, 0, 7, 3, runs), std::invalid_argument);
  // Four cells would divide into pairs, but the range runs past the last cell, 7, and here that is
  // refused rather than cut.
  EXPECT_THROW(ResourceInitUtil::InitUserArray(cells, 6, 9, 2, runs), std::invalid_argument);
}

}  // namespace
}  // namespace dravok

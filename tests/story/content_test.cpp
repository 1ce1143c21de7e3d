// The game checks at its start that whatever a table or the code names is there; these look further, at what a player
// would find wrong.
#include <gmock/gmock.h>

#include <filesystem>
#include <map>
#include <regex>

#include "engine/app/files.h"
#include "engine/app/resources.h"
#include "engine/text/font_face.h"
#include "engine/text/utf8.h"
#include "framework/config/config_manager.h"
#include "framework/config/table_rows.h"
#include "framework/core/singleton.h"
#include "scenes/screens.h"
#include "shell/host/content_check.h"
#include "story/events/event_table.h"
#include "support/engine_test.h"

namespace dravok {
namespace {

using Ids = std::vector<int>;

const std::map<int, std::vector<std::string>> kCodesByKey{
    {215, {"#574", "6#83", "#860"}},
    {301, {"7314", "4318"}},
    {701, {"KAVU", "ZUDA", "MIPT"}},
};

template <class Row>
const std::vector<Row>& Rows() {
  return ConfigManager::GetConfigList<Row>();
}

template <class Row>
std::string Name(const Row& row) {
  return fmt::format("{} {}", Row::kTable, row.ID);
}

using ContentTest = EngineTest;

TEST_F(ContentTest, WhatTheCodeAndTheTablesNameIsThere) { EXPECT_THAT(DanglingContent(), testing::IsEmpty()); }

// A damaged copy of the game's tables, in place of its own.
class DamagedTables : public EngineTest {
 protected:
  DamagedTables() {
    std::filesystem::copy(resources::Folder() / "Config", DataFolder() / "Config");
    resources::Reset(DataFolder());
  }
  void Edit(const std::string& table, const std::string& pattern, const std::string& replacement) {
    const std::filesystem::path file = DataFolder() / "Config" / (table + ".txt");
    const std::string text = std::regex_replace(files::Read(file).value(), std::regex(pattern), replacement);
    files::WriteAtomically(file, text);
  }
  // As a new process starts the game.
  std::string Stop() {
    ResetSingletons();
    try {
      StartDravok("");
    } catch (const std::exception& error) {
      return error.what();
    }
    return "";
  }
};

TEST_F(DamagedTables, StopTheGameWithALineThatNamesTableAndRow) {
  const std::string head = "the game's tables are damaged: ";
  Edit("LabelItemCfg", "\n412\\|[^\n]*", "");
  EXPECT_EQ(Stop(), head + "LabelItemCfg has no row 412, which the subway map names");
  Edit("LabelItemCfg", "^", "412|a stop||\n");
  Edit("TaskCfg", "\n(\\d+)\\|(\\d+)\\|[^|]*", "\n$1|$2|99999");
  EXPECT_THAT(Stop(), testing::MatchesRegex(head + "LabelItemCfg has no row 99999, which TaskCfg [0-9]+ names"));
  Edit("ClueItemCfg", "\n(\\d+)\\|[^\n]*", "\n$1|cut short");
  EXPECT_THAT(Stop(), testing::StartsWith(head + "table ClueItemCfg, line 2: "));
}

// A table far too large is refused before it is read, and an id that is no number is quoted as it stands.
TEST_F(DamagedTables, StopTheGameAtATableTooLargeOrAnIdThatIsNoNumber) {
  const std::string head = "the game's tables are damaged: ";
  const std::filesystem::path tasks = DataFolder() / "Config" / "TaskCfg.txt";
  const std::string kept = files::Read(tasks).value();
  std::filesystem::resize_file(tasks, ConfigManager::kTableLimit + 1);
  EXPECT_EQ(Stop(), head + fmt::format("the table TaskCfg has {} bytes, more than the {} that a table may have",
                                       ConfigManager::kTableLimit + 1, ConfigManager::kTableLimit));
  files::WriteAtomically(tasks, kept);
  for (const std::string id : {"4o6", "4060000000000", ""}) {
    Edit("TaskCfg", "\n(406|4o6|4060000000000|)\\|", "\n" + id + "|");
    EXPECT_THAT(Stop(), testing::MatchesRegex(head + "table TaskCfg, line [0-9]+: the id \"" + id +
                                              "\" is not a number that a row can have"));
  }
}

TEST_F(ContentTest, EveryTaskIsInTheChapterOfItsCard) {
  for (const TaskCfg& task : Rows<TaskCfg>()) {
    EXPECT_EQ(task.Page, task.CuleID < 100 ? 1 : std::to_string(task.CuleID)[0] - '0') << Name(task);
  }
}

TEST_F(ContentTest, EveryEventIsListedOnceAndHasItsLines) {
  for (const events::Table* table : {&events::TaskEvents(), &events::CodeEvents()}) {
    for (const events::Event& event : *table) {
      EXPECT_EQ(events::Find(*table, event.id), &event) << "event " << event.id << " is listed twice";
      EXPECT_FALSE(event.lines.get().empty()) << "event " << event.id;
    }
  }
}

TEST_F(ContentTest, EveryMarkerInADocumentIsClosed) {
  for (const LetterItemDataCfg& letter : Rows<LetterItemDataCfg>()) {
    ASSERT_FALSE(letter.Contents.empty()) << Name(letter);
    const std::string rest = std::regex_replace(letter.Contents[0], std::regex(R"(\[[1-5][^\[\]]*\])"), "");
    EXPECT_FALSE(std::regex_search(rest, std::regex(R"(\[[1-5])"))) << Name(letter);
  }
}

TEST_F(ContentTest, EveryKeyCanSpellItsCodesButDoesNotAtFirst) {
  for (const auto& [id, codes] : kCodesByKey) {
    const LabelItemCfg* key = ConfigManager::GetConfigByID<LabelItemCfg>(id);
    ASSERT_TRUE(key && key->Args.size() > 4 && key->Args[0] == "key") << id;
    const std::vector<std::string> tiles(key->Args.begin() + 1, key->Args.end());
    EXPECT_LE(tiles.size(), 10u) << id;
    for (const std::string& code : codes) {
      EXPECT_THAT(tiles, testing::IsSupersetOf(utf8::Characters(code))) << id;
      EXPECT_NE(tiles[0] + tiles[1] + tiles[2] + tiles[3], code);
    }
  }
}

TEST_F(ContentTest, TheFontsHaveEveryCharacterOfTheTablesAndTheCode) {
  for (const auto& folder : {resources::Folder() / "Config", std::filesystem::path("../src")}) {
    for (const auto& file : std::filesystem::recursive_directory_iterator(folder)) {
      if (!file.is_regular_file()) continue;
      const std::u32string text = utf8::Decode(files::Read(file).value());
      for (const char32_t character : std::set(text.begin(), text.end())) {
        if (character < U' ') continue;
        EXPECT_TRUE(FontFace::Get(Font::kSans).Has(character) && FontFace::Get(Font::kSerif).Has(character))
            << utf8::Encode({&character, 1}) << " in " << file.path();
      }
    }
  }
}

}  // namespace
}  // namespace dravok

// The game checks at its start that whatever a table or the code names is there; these look further, at what a player
// would find wrong.
#include <gmock/gmock.h>

#include <filesystem>
#include <map>
#include <regex>
#include <set>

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

// Each row of the tasks and of the chats' answers taken out in turn stops the start, but for the rows after which the
// story still goes on: another label, card or thought state gives the same event or answer.
TEST_F(DamagedTables, EachTaskOrAnswerTakenOutStopsTheStart) {
  const std::map<std::string, std::set<std::string>> kNotNeeded{
      // Every task is caught, at least by the numbers of its chapter's rows.
      {"TaskCfg", {}},
      // Cards 609 and 613 answer each of three labels with one record.
      {"ChatTaskCfg", {"61", "62", "63", "66", "67", "68", "69", "70"}},
  };
  for (const auto& [table, not_needed] : kNotNeeded) {
    SCOPED_TRACE(table);
    const std::filesystem::path file = DataFolder() / "Config" / (table + ".txt");
    const std::string whole = files::Read(file).value();
    std::set<std::string> missed;
    for (std::size_t start = 0; start < whole.size();) {
      const std::size_t end = std::min(whole.find('\n', start), whole.size() - 1) + 1;
      files::WriteAtomically(file, whole.substr(0, start) + whole.substr(end));
      if (Stop().empty()) missed.insert(whole.substr(start, whole.find('|', start) - start));
      start = end;
    }
    files::WriteAtomically(file, whole);
    EXPECT_EQ(missed, not_needed);
  }
}

// What the story, the documents and the chats need of a row, each with the line that stops the start without it.
TEST_F(DamagedTables, StopTheGameWhereARowThatTheStoryNeedsIsGone) {
  const std::string head = "the game's tables are damaged: ";
  const struct {
    const char* table;
    const char* pattern;
    const char* replacement;
    std::string line;
  } cases[] = {
      {"TaskCfg", "\n406\\|[^\n]*", "", "TaskCfg has no row of chapter 4 that fires event 40402, which the story has"},
      {"TaskCfg", "\n408\\|[^\n]*", "",
       "TaskCfg has no row for card 404 with the labels 401&40202, which its other rows combine"},
      {"TaskCfg", "\n210\\|[^\n]*", "",
       "TaskCfg has no row for card 206 with the labels 202 for event 2062, as it has with 227"},
      {"TaskCfg", "\n703\\|[^\n]*", "",
       "TaskCfg has no row for card 702 that asks for label 701, which explains a passage of its document"},
      {"ChatTaskCfg", "\n31\\|[^\n]*", "",
       "ChatCfg 305 is reached by nothing: ChatTaskCfg has no row that answers with it, nor ChatCfg one that leads to "
       "it"},
      // Card 201 with 205 fires 20502 as card 205 with 201 does, but a player may have linked it so.
      {"TaskCfg", "\n202\\|[^\n]*", "", "TaskCfg has no row 202 of chapter 2, though its rows go on to 219"},
      {"LetterItemDataCfg", "\\|", "||", "LetterItemDataCfg 2 has no text"},
  };
  for (const auto& each : cases) {
    const std::filesystem::path file = DataFolder() / "Config" / (std::string(each.table) + ".txt");
    const std::string whole = files::Read(file).value();
    Edit(each.table, each.pattern, each.replacement);
    EXPECT_EQ(Stop(), head + each.line);
    files::WriteAtomically(file, whole);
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

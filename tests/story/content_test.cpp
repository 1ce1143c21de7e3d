// Looks for dangling content: whatever a table or the code names has to exist, and to be usable where it is named.
#include <gmock/gmock.h>

#include <filesystem>
#include <map>
#include <regex>
#include <set>

#include "board/units/clue_item.h"
#include "board/windows/infer/inferences.h"
#include "board/windows/subway/subway_map.h"
#include "engine/app/files.h"
#include "engine/app/resources.h"
#include "engine/text/font_face.h"
#include "engine/text/utf8.h"
#include "framework/config/config_manager.h"
#include "framework/config/table_rows.h"
#include "story/cuts/interludes.h"
#include "story/events/event_table.h"
#include "story/memory/memory_swaps.h"
#include "story/reports/report_questions.h"
#include "story/script/mails.h"
#include "story/script/stills.h"
#include "support/engine_test.h"

namespace dravok {
namespace {

using Ids = std::vector<int>;

// What the code names outside any table that this test can read, by where it does so.
const std::map<std::string, Ids> kLabelsInCode{
    {"chapter set-ups", {1, 301, 701}},
    {"stills", {218, 219, 220, 221, 233}},
    {"role unlock and mails", {204, 205, 215}},
    {"drive and note", {229, 230, 231, 232, 306, 318}},
    {"clock", {308, 309}},
    {"chapter 5", {4010, 4011, 4012, 4013, 4014, 4015, 4016, 4017, 4018, 4019, 4020}},
    {"cafe", {601, 605, 606, 607, 608, 609, 610, 611, 612, 613, 614}},
};

const std::map<std::string, Ids> kCardsInCode{
    {"chapter set-ups", {1, 2, 3, 201, 202, 203, 205, 301, 302, 303, 304, 401, 601, 602, 701, 702, 713}},
    {"lighthouse", {801, 802, 803, 805, 806, 807, 808}},
    {"windows", {209, 210, 211, 609, 611, 612, 613, 615, 617}},
};

// The documents that the time on the clock chooses.
const Ids kTimedLetters{312, 313, 314, 315, 316, 317, 602, 3001};

const Ids kMailReplies{202, 204, 205, 2012, 2013};

const std::map<int, std::vector<std::string>> kCodesByKey{
    {215, {"#574", "6#83", "#860"}},
    {301, {"7314", "4318"}},
    {701, {"KAVU", "ZUDA", "MIPT"}},
};

struct Conversation {
  int page;
  int start_key;
};
const std::map<int, Conversation> kChatsByCard{{6, {1, 1}},     {309, {3, 3}},   {604, {6, 6}}, {609, {6, 610}},
                                               {613, {6, 624}}, {617, {6, 637}}, {703, {7, 7}}};

template <class Row>
const std::vector<Row>& Rows() {
  return ConfigManager::GetConfigList<Row>();
}

template <class Row>
void ExpectRows(const Ids& ids, const std::string& named_by) {
  for (const int id : ids) {
    EXPECT_TRUE(ConfigManager::CheckConfigByID<Row>(id)) << Row::kTable << " lacks " << id << ", of " << named_by;
  }
}

void ExpectRowsOf(const events::Steps& steps, const std::string& named_by) {
  for (const events::Step& step : steps) {
    ExpectRows<ClueItemCfg>(step.cards, named_by);
    ExpectRows<LabelItemCfg>(step.labels, named_by);
  }
}

void ExpectRecordsOnPage(const Ids& ids, int page, const std::string& named_by) {
  for (const int id : ids) {
    const ChatCfg* record = ConfigManager::GetConfigByID<ChatCfg>(id);
    EXPECT_TRUE(record && record->Page == page) << "page " << page << " lacks record " << id << ", of " << named_by;
  }
}

template <class Row>
std::string Name(const Row& row) {
  return fmt::format("{} {}", Row::kTable, row.ID);
}

using ContentTest = EngineTest;

TEST_F(ContentTest, WhatTheCodeNamesHasARow) {
  for (const events::Table* table : {&events::TaskEvents(), &events::CodeEvents()}) {
    for (const events::Event& event : *table) {
      const std::string name = fmt::format("event {}", event.id);
      EXPECT_EQ(events::Find(*table, event.id), &event) << name << " is listed twice";
      EXPECT_FALSE(event.lines.get().empty()) << name;
      ExpectRowsOf(event.steps, name);
    }
  }
  for (const auto& [id, narration] : Interludes()) ExpectRowsOf(narration.end, fmt::format("interlude {}", id));
  for (const auto& [id, steps] : DialogueEnds()) ExpectRowsOf(steps, fmt::format("the end of dialogue {}", id));
  for (int chapter = 1; chapter <= 8; ++chapter) {
    for (const auto [shallow, deep] : MemoryPairs(chapter, false)) ExpectRows<ClueItemCfg>({shallow, deep}, "memory");
  }
  for (const Inference& inference : kInferences) {
    ExpectRows<ClueItemCfg>({inference.card}, inference.text);
    ExpectRows<LabelItemCfg>({inference.reason1, inference.reason2, inference.conclusion}, inference.text);
  }
  for (const auto& line : kSubwayStations) ExpectRows<LabelItemCfg>({line.begin(), line.end()}, "the subway map");
  for (const ReportQuestion& question : ReportQuestions()) ExpectRows<LabelItemCfg>(question.labels, "a report");
  for (const auto& [label, text] : script::kOutgoingMails) ExpectRows<LabelItemCfg>({label}, "a mail");
  ExpectRows<ChatCfg>(kMailReplies, "the mailbox");
  for (const auto& [source, ids] : kCardsInCode) ExpectRows<ClueItemCfg>(ids, source);
  for (const auto& [source, ids] : kLabelsInCode) ExpectRows<LabelItemCfg>(ids, source);
  ExpectRows<LetterItemDataCfg>(kTimedLetters, "the clock");
}

// The lift's recording gives one time label for each stop of its bar, and a player compares the two.
TEST_F(ContentTest, TheLiftRecordingGivesTheTimesOfItsBar) {
  const Ids labels{218, 219, 220};
  for (std::size_t stop = 0; stop < labels.size(); ++stop) {
    const LabelItemCfg* label = ConfigManager::GetConfigByID<LabelItemCfg>(labels[stop]);
    ASSERT_TRUE(label);
    EXPECT_EQ(label->Title, script::kStillTimes.at(stop));
  }
}

TEST_F(ContentTest, EveryTaskHasItsCardItsLabelsAndItsEvent) {
  for (const TaskCfg& task : Rows<TaskCfg>()) {
    ExpectRows<ClueItemCfg>({task.CuleID}, Name(task));
    EXPECT_TRUE(events::Find(events::TaskEvents(), task.Event)) << Name(task) << " fires " << task.Event;
    EXPECT_EQ(task.Page, task.CuleID < 100 ? 1 : std::to_string(task.CuleID)[0] - '0') << Name(task);
    for (const std::string& entry : task.Task) {
      if (!std::regex_match(entry, std::regex("0|s[1-4]"))) ExpectRows<LabelItemCfg>({std::stoi(entry)}, Name(task));
    }
    const bool timed = task.CuleID == 308 || task.CuleID == 310;
    if (timed) ExpectRows<LetterItemDataCfg>({std::stoi(task.Arg)}, Name(task));
  }
}

TEST_F(ContentTest, EveryCardCanBeReadAndEveryThoughtLeadsToALabel) {
  for (const ClueItemCfg& card : Rows<ClueItemCfg>()) {
    ASSERT_FALSE(card.Event.empty()) << Name(card);
    if (card.Type == card_type::kLetter) ExpectRows<LetterItemDataCfg>({card.Event[0]}, Name(card));
    if (card.Type == card_type::kPlain && card.Event[0] != 0) ExpectRows<LabelItemCfg>(card.Event, Name(card));
    EXPECT_EQ(card.Type == card_type::kChat, kChatsByCard.contains(card.ID)) << Name(card);
  }
  for (const LabelItemCfg& label : Rows<LabelItemCfg>()) {
    for (const std::string& variant : label.Think) {
      std::smatch parts;
      ASSERT_TRUE(std::regex_match(variant, parts, std::regex(R"([0-4]/(\d+))"))) << Name(label);
      ExpectRows<LabelItemCfg>({std::stoi(parts[1])}, Name(label));
    }
  }
}

TEST_F(ContentTest, EveryConversationStaysOnItsPage) {
  std::set<std::pair<int, int>> starts;
  for (const ChatCfg& record : Rows<ChatCfg>()) {
    EXPECT_LE(record.Choose.size(), std::min<size_t>(2, record.Next.size())) << Name(record);
    if (!record.Choose.empty()) ExpectRecordsOnPage(record.Next, record.Page, Name(record));
    if (!record.Born.empty()) starts.emplace(record.Page, std::stoi(record.Born));
  }
  for (const auto& [card, chat] : kChatsByCard) {
    if (!ConfigManager::CheckConfigByID<ClueItemCfg>(card)) continue;
    EXPECT_TRUE(starts.contains({chat.page, chat.start_key})) << "card " << card << " has no first record";
  }
  ExpectRecordsOnPage({5, 6, 8}, 1, "the contradiction");
  ExpectRecordsOnPage({20012}, 2, "the role unlock");

  std::set<std::pair<int, int>> questions;
  for (const ChatTaskCfg& row : Rows<ChatTaskCfg>()) {
    ExpectRows<ClueItemCfg>({row.ClueID}, Name(row));
    ExpectRows<LabelItemCfg>({row.Task}, Name(row));
    ExpectRows<ChatCfg>(row.Chat, Name(row));
    EXPECT_FALSE(row.Chat.empty()) << Name(row);
    const auto chat = kChatsByCard.find(row.ClueID);
    if (chat == kChatsByCard.end()) continue;
    ExpectRecordsOnPage(row.Chat, chat->second.page, Name(row));
    EXPECT_TRUE(questions.emplace(row.ClueID, row.Task).second) << Name(row) << " answers a label twice";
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

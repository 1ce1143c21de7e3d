#include "shell/host/content_check.h"

#include <fmt/format.h>
#include <fmt/ranges.h>

#include <algorithm>
#include <map>
#include <set>
#include <stdexcept>
#include <tuple>

#include "board/units/clue_item.h"
#include "board/windows/infer/inferences.h"
#include "board/windows/letter/letter_rules.h"
#include "board/windows/role/role_unlock_ui.h"
#include "board/windows/subway/subway_map.h"
#include "conversations/chat/contrad_ui.h"
#include "framework/config/config_manager.h"
#include "framework/config/table_rows.h"
#include "framework/utils/math_g.h"
#include "framework/utils/parsing.h"
#include "story/cuts/interludes.h"
#include "story/events/event_table.h"
#include "story/memory/memory_swaps.h"
#include "story/reports/report_questions.h"
#include "story/script/mails.h"

namespace dravok {
namespace {

using Ids = std::vector<int>;

// What the code names outside the lists that it keeps in tables of its own, by where it does so.
const std::map<std::string, Ids> kLabelsInCode{
    {"the chapter set-ups", {1, 301, 701}},
    {"the stills", {218, 219, 220, 221, 233}},
    {"the role unlock and the mails", {204, 205, 215, 216}},
    {"the drive and the note", {229, 230, 231, 232, 306, 307, 318}},
    {"the clock", {308, 309}},
    {"the question card", {407}},
    {"chapter 5", {4010, 4011, 4012, 4013, 4014, 4015, 4016, 4017, 4018, 4019, 4020}},
    {"the cafe", {601, 602, 603, 604, 605, 606, 607, 608, 609, 610, 611, 612, 613, 614}},
    {"the debug key", {2, 3}},
};

const std::map<std::string, Ids> kCardsInCode{
    {"the chapter set-ups", {1, 2, 3, 201, 202, 203, 205, 301, 302, 303, 304, 401, 601, 602, 701, 702, 713}},
    {"the lighthouse", {801, 802, 803, 805, 806, 807, 808}},
    {"the windows", {209, 210, 211, 303, 304, 309, 601, 606, 609, 611, 612, 613, 615, 617, 702, 704}},
    {"the question card", {407, 408}},
};

// The story keeps an event for the first card's reading, which the card now does itself, so that no row fires it.
constexpr int kFirstCardsOwnReading = 1;

// The documents that the time on the clock chooses.
const Ids kTimedLetters{312, 313, 314, 315, 316, 317, 602, 3001};
const Ids kMailReplies{202, 204, 205, 2012, 2013};

// The conversation of each chat card: its chapter, and the key of its first record.
struct Conversation {
  int page;
  int start_key;
};
const std::map<int, Conversation> kChatsByCard{{6, {1, 1}},     {309, {3, 3}},   {604, {6, 6}}, {609, {6, 610}},
                                               {613, {6, 624}}, {617, {6, 637}}, {703, {7, 7}}};

bool IsNumber(std::string_view text) {
  return !text.empty() && text.size() < 10 && std::ranges::all_of(text, [](char c) { return c >= '0' && c <= '9'; });
}

class Faults {
 public:
  template <class Row>
  void ExpectRows(const Ids& ids, std::string_view named_by) {
    for (const int id : ids) {
      if (!ConfigManager::CheckConfigByID<Row>(id)) Add("{} has no row {}, which {} names", Row::kTable, id, named_by);
    }
  }

  void ExpectRecordsOnPage(const Ids& ids, int page, std::string_view named_by) {
    for (const int id : ids) {
      const ChatCfg* record = ConfigManager::GetConfigByID<ChatCfg>(id);
      if (!record) {
        Add("ChatCfg has no row {}, which {} names", id, named_by);
      } else if (record->Page != page) {
        Add("ChatCfg {} is on page {}, but {} needs it on page {}", id, record->Page, named_by, page);
      }
    }
  }

  template <class... Args>
  void Add(fmt::format_string<Args...> format, Args&&... args) {
    lines.push_back(fmt::format(format, std::forward<Args>(args)...));
  }

  std::vector<std::string> lines;
};

template <class Row>
std::string Name(const Row& row) {
  return fmt::format("{} {}", Row::kTable, row.ID);
}

template <class... Rows>
void ReadTables(Faults& faults) {
  (
      [&] {
        try {
          ConfigManager::GetConfigList<Rows>();
        } catch (const std::exception& error) {
          faults.Add("{}", error.what());
        }
      }(),
      ...);
}

void ExpectRowsOf(Faults& faults, const events::Steps& steps, const std::string& name) {
  for (const events::Step& step : steps) {
    faults.ExpectRows<ClueItemCfg>(step.cards, name);
    faults.ExpectRows<LabelItemCfg>(step.labels, name);
  }
}

void CheckCodeNames(Faults& faults) {
  for (const events::Table* table : {&events::TaskEvents(), &events::CodeEvents()}) {
    for (const events::Event& event : *table) ExpectRowsOf(faults, event.steps, fmt::format("event {}", event.id));
  }
  for (const auto& [id, narration] : Interludes()) ExpectRowsOf(faults, narration.end, fmt::format("interlude {}", id));
  for (const auto& [id, steps] : DialogueEnds()) ExpectRowsOf(faults, steps, fmt::format("the end of dialogue {}", id));
  for (int chapter = 1; chapter <= 8; ++chapter) {
    for (const auto [shallow, deep] : MemoryPairs(chapter, false)) {
      faults.ExpectRows<ClueItemCfg>({shallow, deep}, "a swap of memory layers");
    }
  }
  for (const Inference& inference : kInferences) {
    faults.ExpectRows<ClueItemCfg>({inference.card}, "an inference");
    faults.ExpectRows<LabelItemCfg>({inference.reason1, inference.reason2, inference.conclusion}, "an inference");
  }
  for (const auto& line : kSubwayStations)
    faults.ExpectRows<LabelItemCfg>({line.begin(), line.end()}, "the subway map");
  for (const ReportQuestion& question : ReportQuestions()) faults.ExpectRows<LabelItemCfg>(question.labels, "a report");
  for (const auto& [label, text] : script::kOutgoingMails) faults.ExpectRows<LabelItemCfg>({label}, "a mail");
  faults.ExpectRows<ChatCfg>(kMailReplies, "the mailbox");
  for (const auto& [source, ids] : kCardsInCode) faults.ExpectRows<ClueItemCfg>(ids, source);
  for (const auto& [source, ids] : kLabelsInCode) faults.ExpectRows<LabelItemCfg>(ids, source);
  faults.ExpectRows<LetterItemDataCfg>(kTimedLetters, "the clock");
  faults.ExpectRecordsOnPage({5, 6, 8}, 1, "the contradiction");
  faults.ExpectRecordsOnPage({20012}, 2, "the role unlock");
}

void CheckTasks(Faults& faults) {
  for (const TaskCfg& task : ConfigManager::GetConfigList<TaskCfg>()) {
    const std::string name = Name(task);
    faults.ExpectRows<ClueItemCfg>({task.CuleID}, name);
    if (!events::Find(events::TaskEvents(), task.Event))
      faults.Add("{} fires event {}, which there is not", name, task.Event);
    for (const std::string& entry : task.Task) {
      const bool thought = entry.size() == 2 && entry[0] == 's' && entry[1] >= '1' && entry[1] <= '4';
      if (entry == "0" || thought) continue;
      if (IsNumber(entry)) {
        faults.ExpectRows<LabelItemCfg>({std::stoi(entry)}, name);
      } else {
        faults.Add("{} asks for \"{}\", which is neither a label nor a thought", name, entry);
      }
    }
    // The letter that the time on the clock opens.
    if (task.CuleID != 308 && task.CuleID != 310) continue;
    if (IsNumber(task.Arg)) {
      faults.ExpectRows<LetterItemDataCfg>({std::stoi(task.Arg)}, name);
    } else {
      faults.Add("{} names no letter", name);
    }
  }
}

// Every task event of a chapter is fired by a row of that chapter; without one the story stops where it was needed.
void CheckEveryTaskEventIsFired(Faults& faults) {
  std::set<std::pair<int, int>> fired;
  for (const TaskCfg& task : ConfigManager::GetConfigList<TaskCfg>()) fired.emplace(task.Page, task.Event);
  for (const auto& [chapter, table] : events::TaskEventsByChapter()) {
    for (const events::Event& event : table) {
      if (fired.contains({chapter, event.id}) || event.id == kFirstCardsOwnReading) continue;
      faults.Add("TaskCfg has no row of chapter {} that fires event {}, which the story has", chapter, event.id);
    }
  }
}

// A chapter's tasks are numbered from its hundred on, one after another (201, 202, …): a number missing among them is
// a row that was lost, also where another row still carries the story on by another link.
void CheckTasksFollowOneAnother(Faults& faults) {
  std::map<int, std::vector<int>> ids_by_chapter;
  for (const TaskCfg& task : ConfigManager::GetConfigList<TaskCfg>()) ids_by_chapter[task.Page].push_back(task.ID);
  for (auto& [chapter, ids] : ids_by_chapter) {
    std::ranges::sort(ids);
    for (int expected = chapter * 100 + 1; const int id : ids) {
      if (id != expected) {
        faults.Add("TaskCfg has no row {} of chapter {}, though its rows go on to {}", expected, chapter, ids.back());
        break;
      }
      ++expected;
    }
  }
}

// Where a card's tasks of one length take one of several labels at a place, as the two layers of memory or two
// choices give them, they take every combination: a player may hold any.
void CheckEveryCombinationOfLabels(Faults& faults) {
  using Labels = std::vector<std::string>;
  std::map<std::pair<int, std::size_t>, std::set<Labels>> tasks_by_card;
  for (const TaskCfg& task : ConfigManager::GetConfigList<TaskCfg>()) {
    if (task.Task != Labels{"0"}) tasks_by_card[{task.CuleID, task.Task.size()}].insert(task.Task);
  }
  for (const auto& [card, tasks] : tasks_by_card) {
    std::vector<std::set<std::string>> places(card.second);
    for (const Labels& task : tasks) {
      for (std::size_t place = 0; place < task.size(); ++place) places[place].insert(task[place]);
    }
    // Each combination in turn, counting in the places as in the digits of a number, up to the first that is missing:
    // so no more are tried than the card has rows.
    std::vector<std::set<std::string>::const_iterator> at;
    for (const auto& place : places) at.push_back(place.begin());
    for (bool more = !places.empty(); more;) {
      Labels combination;
      for (const auto& label : at) combination.push_back(*label);
      if (!tasks.contains(combination)) {
        faults.Add("TaskCfg has no row for card {} with the labels {}, which its other rows combine", card.first,
                   fmt::join(combination, "&"));
        break;
      }
      more = false;
      for (std::size_t place = 0; place < at.size() && !more; ++place) {
        more = ++at[place] != places[place].end();
        if (!more) at[place] = places[place].begin();
      }
    }
  }
}

// The form that each label with thought variants has in state 0, where it is another label: "0/202" in the variants
// of 227.
std::map<std::string, std::string> FirstForms() {
  std::map<std::string, std::string> forms;
  for (const LabelItemCfg& label : ConfigManager::GetConfigList<LabelItemCfg>()) {
    const std::string id = std::to_string(label.ID);
    for (const std::string& variant : label.Think) {
      if (variant.starts_with("0/") && variant.substr(2) != id) forms.emplace(id, variant.substr(2));
    }
  }
  return forms;
}

// A label that explains a passage of a card's document is there to be found, so the card's tasks ask for it, and in
// its explained form it does what its thought variants do there.
void CheckEveryFindIsAskedFor(Faults& faults) {
  std::set<std::pair<int, int>> asked;
  std::set<std::tuple<int, std::vector<std::string>, int>> tasks;
  for (const TaskCfg& task : ConfigManager::GetConfigList<TaskCfg>()) {
    tasks.emplace(task.CuleID, task.Task, task.Event);
    for (const std::string& entry : task.Task) {
      if (IsNumber(entry)) asked.emplace(task.CuleID, std::stoi(entry));
    }
  }
  std::set<std::pair<int, std::string>> finds;
  for (const letters::Find& find : letters::Finds()) {
    finds.emplace(find.card, std::to_string(find.label));
    if (asked.contains({find.card, find.label})) continue;
    faults.Add("TaskCfg has no row for card {} that asks for label {}, which explains a passage of its document",
               find.card, find.label);
  }
  const std::map<std::string, std::string> first_forms = FirstForms();
  for (const auto& [card, labels, event] : tasks) {
    for (std::size_t place = 0; place < labels.size(); ++place) {
      const auto first = first_forms.find(labels[place]);
      if (first == first_forms.end() || !finds.contains({card, first->second})) continue;
      std::vector<std::string> explained = labels;
      explained[place] = first->second;
      if (tasks.contains({card, explained, event})) continue;
      faults.Add("TaskCfg has no row for card {} with the labels {} for event {}, as it has with {}", card,
                 fmt::join(explained, "&"), event, labels[place]);
    }
  }
}

void CheckCardsAndLabels(Faults& faults) {
  for (const ClueItemCfg& card : ConfigManager::GetConfigList<ClueItemCfg>()) {
    if (card.Event.empty()) {
      faults.Add("{} has no window or event", Name(card));
      continue;
    }
    if (card.Type == card_type::kLetter) faults.ExpectRows<LetterItemDataCfg>({card.Event[0]}, Name(card));
    if (card.Type == card_type::kPlain && card.Event[0] != 0) faults.ExpectRows<LabelItemCfg>(card.Event, Name(card));
    if ((card.Type == card_type::kChat) != kChatsByCard.contains(card.ID)) {
      faults.Add("{} is {} chat card, but the code knows {} conversation of it", Name(card),
                 card.Type == card_type::kChat ? "a" : "no", card.Type == card_type::kChat ? "no" : "a");
    }
  }
  // The letter window shows a document's first text.
  for (const LetterItemDataCfg& letter : ConfigManager::GetConfigList<LetterItemDataCfg>()) {
    if (letter.Contents.empty() || IsBlank(letter.Contents[0])) faults.Add("{} has no text", Name(letter));
  }
  for (const LabelItemCfg& label : ConfigManager::GetConfigList<LabelItemCfg>()) {
    // Each variant is a thought state and the label that it turns into: "2/305".
    for (const std::string& variant : label.Think) {
      const bool formed = variant.size() > 2 && variant[0] >= '0' && variant[0] <= '4' && variant[1] == '/' &&
                          IsNumber(std::string_view(variant).substr(2));
      if (formed) {
        faults.ExpectRows<LabelItemCfg>({std::stoi(variant.substr(2))}, Name(label));
      } else {
        faults.Add("{} has the thought variant \"{}\", which is not a state and a label", Name(label), variant);
      }
    }
  }
}

void CheckConversations(Faults& faults) {
  std::set<std::pair<int, int>> starts;
  // What a conversation or the mailbox can show: first records and the records they name, replies, answers to labels.
  std::set<int> reached(kMailReplies.begin(), kMailReplies.end());
  reached.insert({RoleUnlockUI::kFirstRecord, ContradUI::kEnquiryRecord});
  for (const ChatCfg& record : ConfigManager::GetConfigList<ChatCfg>()) {
    reached.insert(record.Next.begin(), record.Next.end());
    // "page/names/first records" names a mail's first records; a chat's first record is the one that says so.
    const std::vector<std::string> born = Split(record.Born, '/');
    if (!born.empty() && IsNumber(born[0])) reached.insert(record.ID);
    if (born.size() > 2) std::ranges::copy(MathG::ToInt(Split(born[2], ',')), std::inserter(reached, reached.end()));
    if (record.Choose.size() > std::min<std::size_t>(2, record.Next.size())) {
      faults.Add("{} offers more replies than it has records to follow them", Name(record));
    }
    if (!record.Choose.empty()) faults.ExpectRecordsOnPage(record.Next, record.Page, Name(record));
    if (IsNumber(record.Born.substr(0, record.Born.find('/')))) starts.emplace(record.Page, std::stoi(record.Born));
  }
  for (const auto& [card, chat] : kChatsByCard) {
    if (!ConfigManager::CheckConfigByID<ClueItemCfg>(card)) continue;
    if (!starts.contains({chat.page, chat.start_key})) faults.Add("ChatCfg has no first record for card {}", card);
  }
  for (const ChatTaskCfg& row : ConfigManager::GetConfigList<ChatTaskCfg>()) {
    reached.insert(row.Chat.begin(), row.Chat.end());
    faults.ExpectRows<ClueItemCfg>({row.ClueID}, Name(row));
    faults.ExpectRows<LabelItemCfg>({row.Task}, Name(row));
    faults.ExpectRows<ChatCfg>(row.Chat, Name(row));
    if (row.Chat.empty()) faults.Add("{} answers with no record", Name(row));
    const auto chat = kChatsByCard.find(row.ClueID);
    if (chat != kChatsByCard.end()) faults.ExpectRecordsOnPage(row.Chat, chat->second.page, Name(row));
  }
  for (const ChatCfg& record : ConfigManager::GetConfigList<ChatCfg>()) {
    if (!reached.contains(record.ID)) {
      faults.Add(
          "{} is reached by nothing: ChatTaskCfg has no row that answers with it, nor ChatCfg one that leads to it",
          Name(record));
    }
  }
}

}  // namespace

std::vector<std::string> DanglingContent() {
  Faults faults;
  ReadTables<TaskCfg, ClueItemCfg, LabelItemCfg, ChatCfg, ChatTaskCfg, ItemCfg, ItemTaskCfg, LetterItemDataCfg,
             LetterTaskCfg, Letter_1Cfg, SwitchLetterCfg, LoadCfg, CgCfg>(faults);
  // What cannot be read cannot be looked into.
  if (!faults.lines.empty()) return faults.lines;
  CheckCodeNames(faults);
  CheckTasks(faults);
  CheckEveryTaskEventIsFired(faults);
  CheckEveryCombinationOfLabels(faults);
  CheckEveryFindIsAskedFor(faults);
  CheckCardsAndLabels(faults);
  CheckConversations(faults);
  // Last, since what the rules above find says more of what is missing.
  CheckTasksFollowOneAnother(faults);
  return faults.lines;
}

void CheckContent() {
  const std::vector<std::string> faults = DanglingContent();
  if (!faults.empty()) throw std::runtime_error("the game's tables are damaged: " + faults.front());
}

}  // namespace dravok

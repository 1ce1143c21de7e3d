#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace dravok {

// One row of a table under assets/Config/. A row is a line of cells separated by "|": the id, then the fields in the
// order in which they are declared. A line break in a text stays as backslash-n, for the screen that shows it to
// replace.
struct BaseResData {
  // Whether the rows of the table can be looked up by id.
  static constexpr bool HasKey = false;

  int ID = 0;

  virtual ~BaseResData() = default;
  // Throws if the line has too few cells.
  virtual void FillData(std::string_view /*line*/) {}
};

// A row with an id of its own. Each table's row class names its file in `kTable`.
struct KeyedResData : BaseResData {
  static constexpr bool HasKey = true;
};

// What an event card asks for, and the story event that it fires once those labels are linked to it.
struct TaskCfg : KeyedResData {
  static constexpr std::string_view kTable = "TaskCfg";

  int CuleID = 0;                 // the event card
  std::vector<std::string> Task;  // label ids, a thought state such as "s2", or "0" for no label
  int Event = 0;
  int Page = 0;     // the chapter
  std::string Arg;  // for a letter task, the id of its letter

  void FillData(std::string_view line) override;
};

// An event card.
struct ClueItemCfg : KeyedResData {
  static constexpr std::string_view kTable = "ClueItemCfg";

  std::string Title;
  int Type = 0;  // the kind of detail window; 0 for a plain card
  std::vector<std::string> Args;
  std::vector<int> Event;  // the first entry is the window's id

  void FillData(std::string_view line) override;
};

// A clue label.
struct LabelItemCfg : KeyedResData {
  static constexpr std::string_view kTable = "LabelItemCfg";

  std::string Title;
  std::vector<std::string> Think;  // what it turns into in each thought state
  std::vector<std::string> Args;

  void FillData(std::string_view line) override;
};

// One record of a conversation: what is said, the replies on offer and where each leads.
struct ChatCfg : KeyedResData {
  static constexpr std::string_view kTable = "ChatCfg";

  std::vector<std::string> Content;
  std::vector<std::string> Choose;
  std::vector<int> Next;
  int Page = 0;
  int Event = 0;
  std::string Born;  // its readers split it at "/"

  void FillData(std::string_view line) override;
};

// The records with which a conversation answers a question.
struct ChatTaskCfg : KeyedResData {
  static constexpr std::string_view kTable = "ChatTaskCfg";

  int Task = 0;
  std::vector<int> Chat;
  int ClueID = 0;  // the event card

  void FillData(std::string_view line) override;
};

// Talk outside any conversation.
struct ChatOtherCfg : KeyedResData {
  static constexpr std::string_view kTable = "ChatOtherCfg";

  std::vector<std::string> Content;
  int Close = 0;

  void FillData(std::string_view line) override;
};

// A piece of the condition-ordering puzzle.
struct ItemCfg : KeyedResData {
  static constexpr std::string_view kTable = "ItemCfg";

  std::string Content;

  void FillData(std::string_view line) override;
};

// A solution of the condition-ordering puzzle.
struct ItemTaskCfg : KeyedResData {
  static constexpr std::string_view kTable = "ItemTaskCfg";

  std::vector<std::string> Task;
  std::string Take;  // the monologue
  int Event = 0;
  int Page = 0;

  void FillData(std::string_view line) override;
};

// A document in the letter window.
struct LetterItemDataCfg : KeyedResData {
  static constexpr std::string_view kTable = "LetterItemDataCfg";

  std::vector<std::string> Contents;

  void FillData(std::string_view line) override;
};

// A solution of a page of the letter puzzle, and the page that it leads to.
struct LetterTaskCfg : KeyedResData {
  static constexpr std::string_view kTable = "LetterTaskCfg";

  std::vector<std::string> Contents;
  int TargetLetterId = 0;
  int TargetStateId = 0;
  int OwnLetter = 0;
  std::string Emotion;

  void FillData(std::string_view line) override;
};

// The columns of a page of the letter puzzle.
struct BaseLetterData : KeyedResData {
  std::vector<std::string> Contents;
  std::vector<int> Types;
  std::vector<int> Itemid;
  int Page = 0;

  void FillData(std::string_view line) override;
};

struct Letter_1Cfg : BaseLetterData {
  static constexpr std::string_view kTable = "Letter_1Cfg";
};

// The wordings between which a line of the letter puzzle switches.
struct SwitchLetterCfg : KeyedResData {
  static constexpr std::string_view kTable = "SwitchLetterCfg";

  std::vector<std::string> Contents;

  void FillData(std::string_view line) override;
};

// A text of the loading dialogue.
struct LoadCfg : KeyedResData {
  static constexpr std::string_view kTable = "LoadCfg";

  std::string Content;

  void FillData(std::string_view line) override;
};

// A slide show: its pictures and their captions.
struct CgCfg : KeyedResData {
  static constexpr std::string_view kTable = "CgCfg";

  std::vector<std::string> Image;
  std::vector<std::string> Content;

  void FillData(std::string_view line) override;
};

// One text in every language. A row that is cut short is logged and kept.
struct TextCfg : KeyedResData {
  static constexpr std::string_view kTable = "TextCfg";

  std::string cn;
  std::string en;
  std::string gcn;  // no column fills it
  std::string tcn;
  std::string jp;

  void FillData(std::string_view line) override;
};

// The columns of a line in a branching text.
struct BaseLineData : KeyedResData {
  std::string Content;
  int LinkeType = 0;
  std::vector<float> Emo;
  std::vector<int> Next;
  int Chat = 0;

  void FillData(std::string_view line) override;
};

struct FirstLineCfg : BaseLineData {
  static constexpr std::string_view kTable = "FirstLineCfg";
};

}  // namespace dravok

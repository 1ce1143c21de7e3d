/*
 * Turns one line of a table into the fields of a row. Each FillData passes its members to ReadRow,
 * which cuts the line at "|" and gives the cells out from left to right, and the type of the
 * member picks the ReadCell that parses the cell. The order of the arguments is thus the order of
 * the columns, and changing it here means changing the table too.
 */
#include "framework/config/table_rows.h"

#include <fmt/format.h>

#include <stdexcept>

#include "engine/core/log.h"
#include "framework/config/resource_init_util.h"

namespace dravok {
namespace {

template <class Value>
void ReadCell(const std::string& cell, Value& value) {
  ResourceInitUtil::InitField(cell, value);
}

// The more specialized template wins for a vector, so a list member goes to InitShortArray and not
// to InitField.
template <class Item>
void ReadCell(const std::string& cell, std::vector<Item>& list) {
  ResourceInitUtil::InitShortArray(cell, list);
}

// Fills the columns in order, as far as the line has cells, and throws if it has too few.
template <class... Columns>
void ReadRow(std::string_view line, Columns&... columns) {
  const std::vector<std::string> cells = Split(line, '|');
  size_t next = 0;
  const auto read = [&](auto& column) {
    // Members filled before the throw keep their values: for LabelItemCfg, three cells set ID,
    // Title and Think, then Args throws. Cells beyond the last column are ignored.
    if (next == cells.size()) {
      throw std::length_error(fmt::format("the row has {} cells and needs {}", cells.size(), sizeof...(columns)));
    }
    ReadCell(cells[next++], column);
  };
  (read(columns), ...);
}

}  // namespace

void TaskCfg::FillData(std::string_view line) { ReadRow(line, ID, CuleID, Task, Event, Page, Arg); }

void ClueItemCfg::FillData(std::string_view line) { ReadRow(line, ID, Title, Type, Args, Event); }

void LabelItemCfg::FillData(std::string_view line) { ReadRow(line, ID, Title, Think, Args); }

void ChatCfg::FillData(std::string_view line) { ReadRow(line, ID, Content, Choose, Next, Page, Event, Born); }

void ChatTaskCfg::FillData(std::string_view line) { ReadRow(line, ID, Task, Chat, ClueID); }

void ChatOtherCfg::FillData(std::string_view line) { ReadRow(line, ID, Content, Close); }

void ItemCfg::FillData(std::string_view line) { ReadRow(line, ID, Content); }

void ItemTaskCfg::FillData(std::string_view line) { ReadRow(line, ID, Task, Take, Event, Page); }

void LetterItemDataCfg::FillData(std::string_view line) { ReadRow(line, ID, Contents); }

void LetterTaskCfg::FillData(std::string_view line) {
  ReadRow(line, ID, Contents, TargetLetterId, TargetStateId, OwnLetter, Emotion);
}

void BaseLetterData::FillData(std::string_view line) { ReadRow(line, ID, Contents, Types, Itemid, Page); }

void SwitchLetterCfg::FillData(std::string_view line) { ReadRow(line, ID, Contents); }

void LoadCfg::FillData(std::string_view line) { ReadRow(line, ID, Content); }

void CgCfg::FillData(std::string_view line) { ReadRow(line, ID, Image, Content); }

void TextCfg::FillData(std::string_view line) {
  try {
    // A line such as "7|a|b" fills ID, cn and en, then throws at tcn, so tcn and jp stay as they
    // were.
    ReadRow(line, ID, cn, en, tcn, jp);
  } catch (const std::length_error&) {
    LogInfo(fmt::format("错误文本{}", line));
  }
}

void BaseLineData::FillData(std::string_view line) { ReadRow(line, ID, Content, LinkeType, Emo, Next, Chat); }

}  // namespace dravok

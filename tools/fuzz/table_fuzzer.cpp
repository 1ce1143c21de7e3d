// Any text is either read as a table or refused with an error that names the table.

#include <cstdint>
#include <cstdlib>
#include <stdexcept>

#include "engine/core/log.h"
#include "framework/config/table_parser.h"

namespace dravok {
namespace {

template <class Row>
void Read(std::string_view text) {
  try {
    ParseTable<Row>(text);
  } catch (const std::runtime_error& error) {
    if (std::string_view(error.what()).find(Row::kTable) == std::string_view::npos) std::abort();
  }
}

template <class... Rows>
void ReadAsEach(std::string_view text) {
  (Read<Rows>(text), ...);
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  SetLogSink([](LogLevel, std::string_view) {});
  ReadAsEach<TaskCfg, ClueItemCfg, LabelItemCfg, ChatCfg, ChatTaskCfg, ChatOtherCfg, ItemCfg, ItemTaskCfg,
             LetterItemDataCfg, LetterTaskCfg, Letter_1Cfg, SwitchLetterCfg, LoadCfg, CgCfg, TextCfg, FirstLineCfg>(
      {reinterpret_cast<const char*>(data), size});
  return 0;
}

}  // namespace dravok

#include "framework/config/table_parser.h"

#include <fmt/format.h>

#include <set>
#include <stdexcept>

#include "framework/utils/parsing.h"

namespace dravok {

void ReadRows(std::string_view table, std::string_view text, bool keyed, const std::function<BaseResData&()>& add_row) {
  // Some editors put a byte order mark in front, which would turn the first id into 0.
  constexpr std::string_view kByteOrderMark = "\uFEFF";
  if (text.starts_with(kByteOrderMark)) text.remove_prefix(kByteOrderMark.size());

  std::set<int> ids;
  int number = 0;
  for (const std::string& line : Split(text, '\n')) {
    ++number;
    if (IsBlank(line)) continue;
    try {
      BaseResData& row = add_row();
      row.FillData(line);
      // Read as a number, such an id would be row 0.
      if (const std::string_view id = std::string_view(line).substr(0, line.find('|')); keyed && !TryParse<int>(id)) {
        throw std::runtime_error(fmt::format("the id \"{}\" is not a number that a row can have", id));
      }
      if (keyed && !ids.insert(row.ID).second) throw std::runtime_error(fmt::format("a second row {}", row.ID));
    } catch (const std::exception& error) {
      throw std::runtime_error(fmt::format("table {}, line {}: {}", table, number, error.what()));
    }
  }
}

}  // namespace dravok

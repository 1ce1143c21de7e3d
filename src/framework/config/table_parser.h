#pragma once

#include <functional>
#include <string_view>
#include <vector>

#include "framework/config/table_rows.h"

namespace dravok {

// Fills a row from `add_row` with each line of `text` that is not blank.
void ReadRows(std::string_view table, std::string_view text, bool keyed, const std::function<BaseResData&()>& add_row);

// The rows of a table's text, in order. Throws std::runtime_error, naming the table and the line.
template <class Row>
std::vector<Row> ParseTable(std::string_view text) {
  std::vector<Row> rows;
  ReadRows(Row::kTable, text, Row::HasKey, [&]() -> BaseResData& { return rows.emplace_back(); });
  return rows;
}

}  // namespace dravok

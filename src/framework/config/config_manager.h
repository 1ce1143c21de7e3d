#pragma once

#include <cstdint>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/log.h"
#include "framework/config/table_parser.h"
#include "framework/core/manager.h"

namespace dravok {

// Reads each table on first request and keeps its rows for the rest of the process. A table that cannot be read throws
// an error that names it and the line.
class ConfigManager : public Manager<ConfigManager> {
 public:
  static constexpr std::string_view RESOURCE_BASE_PATH = "Config/";
  // Far above the largest table of the game, which has a few tens of kilobytes.
  static constexpr std::uintmax_t kTableLimit = 4 << 20;

  // In file order.
  template <class Row>
  static const std::vector<Row>& GetConfigList() {
    std::shared_ptr<void>& rows = Instance()->s_cfgArrayDict[Row::kTable];
    if (!rows) rows = std::make_shared<std::vector<Row>>(ParseTable<Row>(ReadTable(Row::kTable)));
    return *static_cast<const std::vector<Row>*>(rows.get());
  }

  // Null when there is no such row.
  template <class Row>
  static const Row* GetConfigByID(int id) {
    if (!Row::HasKey) LogError("未找到配置:" + std::string(Row::kTable) + ":id");
    return Find<Row>(id);
  }

  template <class Row>
  static bool CheckConfigByID(int id) {
    return Find<Row>(id) != nullptr;
  }

 private:
  template <class Row>
  static const Row* Find(int id) {
    for (const Row& row : GetConfigList<Row>()) {
      if (Row::HasKey && row.ID == id) return &row;
    }
    return nullptr;
  }

  static std::string ReadTable(std::string_view table);

  // By table name; each entry is a vector of that table's row class.
  std::map<std::string_view, std::shared_ptr<void>> s_cfgArrayDict;
};

}  // namespace dravok

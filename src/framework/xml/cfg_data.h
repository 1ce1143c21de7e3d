#pragma once

#include <concepts>
#include <map>
#include <optional>
#include <ranges>
#include <stdexcept>
#include <string>
#include <vector>

#include "engine/core/log.h"
#include "framework/xml/config.h"
#include "framework/xml/xml_node_list.h"

namespace dravok {

// Something that is filled from XML, an element at a time.
class ConfigCtr {
 public:
  virtual ~ConfigCtr() = default;

 protected:
  void LoadCfg(const XmlNodeList& nodes) {
    for (const pugi::xml_node element : nodes) LoadFunc(element);
  }
  virtual void LoadFunc(pugi::xml_node element) = 0;
};

// A table of records by id. An id that is given twice throws std::invalid_argument.
template <std::derived_from<ICfgData> T>
class CfgData : public ConfigCtr {
 public:
  using Row = std::vector<std::string>;

  // Each element is a record: its attributes are the values, and "KeyName" is the id.
  explicit CfgData(const XmlNodeList& nodes) { LoadCfg(nodes); }

  // The first row names the fields, and each later one is a record whose id is its first cell. Beware: an empty name
  // is dropped and its column is not, so the names after it move to the left.
  explicit CfgData(const std::vector<Row>& rows) {
    if (rows.empty()) return;
    Row names = rows.front();
    std::erase(names, "");
    for (std::size_t i = 1; i < rows.size(); ++i) {
      if (!rows[i].empty() && !rows[i][0].empty() && rows[i][0] != " ") LoadRow(names, rows[i]);
    }
  }

  // Null without an id. Logs and throws std::out_of_range for an unknown one.
  const T* GetCfgData(const std::optional<std::string>& f) const {
    if (!f) return nullptr;
    if (const auto found = cfgDatas.find(*f); found != cfgDatas.end()) return &found->second;
    LogInfo("不存在参数:" + *f);
    throw std::out_of_range("there is no record " + *f);
  }

  bool ContainsCfg(const std::string& f) const { return cfgDatas.contains(f); }
  auto Keys() const { return std::views::keys(cfgDatas); }
  auto Values() const { return std::views::values(cfgDatas); }
  void Remove(const std::string& str) { cfgDatas.erase(str); }

 protected:
  void LoadFunc(pugi::xml_node element) final {
    T record;
    for (const pugi::xml_attribute field : element.attributes()) record.InitValue(field.name(), field.value());
    record.InitCfgId(element.attribute("KeyName").value());
    Store(record.GetCfgId(), record);
  }

 private:
  void LoadRow(const Row& names, const Row& cells) {
    T record;
    record.InitCfgId(cells[0]);
    for (std::size_t i = 0; i < cells.size(); ++i) {
      if (i < names.size()) {
        record.InitValue(names[i], cells[i]);
      } else if (!cells[i].empty()) {
        throw std::invalid_argument("the record " + cells[0] + " has more values than there are names");
      }
    }
    Store(cells[0], record);
  }

  void Store(const std::string& id, const T& record) {
    if (!cfgDatas.emplace(id, record).second) throw std::invalid_argument("the id " + id + " is given twice");
  }

  std::map<std::string, T> cfgDatas;
};

}  // namespace dravok

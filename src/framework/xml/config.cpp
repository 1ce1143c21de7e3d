/*
 * Stores a record's values by name; emplace never overwrites, and its failed insertion is what
 * reveals a repeated name. GetData returns a reference into the map, which must not outlive the
 * record.
 */
#include "framework/xml/config.h"

#include <stdexcept>

#include "engine/core/log.h"

namespace dravok {

void Config::InitValue(const std::string& fname, const std::string& f) {
  if (!data.emplace(fname, f).second) LogInfo("存在相同id" + fname);
}

const std::string& Config::GetData(const std::string& fname) const {
  if (const auto found = data.find(fname); found != data.end()) return found->second;
  LogInfo("不存在参数：" + fname);
  throw std::out_of_range("the record " + _id + " has no value " + fname);
}

}  // namespace dravok

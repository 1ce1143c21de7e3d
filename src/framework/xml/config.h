#pragma once

#include <map>
#include <string>

namespace dravok {

// A record that a `CfgData` can fill.
class ICfgData {
 public:
  virtual ~ICfgData() = default;

  virtual void InitCfgId(const std::string& f) = 0;
  virtual void InitValue(const std::string& fname, const std::string& f) = 0;
  virtual const std::string& GetCfgId() const = 0;
};

// A record that keeps its values as texts, by name.
class Config : public ICfgData {
 public:
  void InitCfgId(const std::string& f) override { _id = f; }
  // A name that is given again is logged, and keeps its first value.
  void InitValue(const std::string& fname, const std::string& f) override;
  const std::string& GetCfgId() const override { return _id; }

  const std::string& Id() const { return _id; }
  // Logs and throws std::out_of_range for an unknown name.
  const std::string& GetData(const std::string& fname) const;

 private:
  std::string _id;
  std::map<std::string, std::string> data;
};

}  // namespace dravok

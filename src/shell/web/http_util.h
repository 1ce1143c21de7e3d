#pragma once

#include <functional>
#include <string>

#include "engine/core/component.h"

namespace dravok {

// Web requests as sequences, and a component that outlives scenes to run them on. Beware: the two report through
// opposite flags. A callback may be empty.
class HttpUtil : public Component {
 public:
  using Callback = std::function<void(bool, const std::string&)>;

  static Handle<HttpUtil> Instacne();

  // Calls back with true for an error of any kind, and with the text received.
  static Sequence get(std::string url, Callback callback);
  // Sends JSON. Calls back with true and the answer on success, and otherwise with false and no text.
  static Sequence post(std::string url, std::string postData, Callback callback);

 private:
  static inline Handle<HttpUtil> instacne;
};

}  // namespace dravok

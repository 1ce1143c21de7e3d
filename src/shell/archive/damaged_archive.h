#pragma once

#include <stdexcept>

namespace dravok {

// Thrown by each layer of an archive that cannot make sense of what it is given. The message says what is wrong and
// never quotes the key.
class DamagedArchive : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

}  // namespace dravok

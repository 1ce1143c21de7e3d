#pragma once

#include <string>
#include <string_view>

namespace dravok {

// The archives' cipher under the second key of the settings. Texts and bytes are both strings. Deciphering throws
// DamagedArchive for anything that this key did not encipher.
class StoreCipher {
 public:
  static std::string Encrypt(std::string_view toE);
  static std::string DecryptBytes(std::string_view toD);
  // Bytes that are not UTF-8 become replacement characters.
  static std::string Decrypt(std::string_view toD);
};

}  // namespace dravok

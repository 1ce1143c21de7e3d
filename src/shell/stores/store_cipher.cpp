/*
 * Passes the settings' second key to the archive cipher on each call, so text must be deciphered
 * under the same key that enciphered it.
 */
#include "shell/stores/store_cipher.h"

#include "engine/text/utf8.h"
#include "shell/archive/cipher.h"
#include "shell/services/settings.h"

namespace dravok {

std::string StoreCipher::Encrypt(std::string_view toE) {
  return archive::Encipher(toE, Settings::Current().archive_second_key);
}

std::string StoreCipher::DecryptBytes(std::string_view toD) {
  return archive::Decipher(toD, Settings::Current().archive_second_key);
}

// The decode and encode round trip is what replaces malformed UTF-8, so binary data belongs in
// DecryptBytes.
std::string StoreCipher::Decrypt(std::string_view toD) { return utf8::Encode(utf8::Decode(DecryptBytes(toD))); }

}  // namespace dravok

/*
 * Turns text into AES ciphertext written as Base64, and back. Encipher and Decipher run the same
 * two steps in opposite order, and share RunAes, where a flag picks the direction. No state is
 * kept between calls. Bad input throws DamagedArchive, while a bad key length or a failing library
 * throws other types, and ArchiveManager uses that difference to decide whether a file is set
 * aside.
 */
#include "shell/archive/cipher.h"

#include <openssl/evp.h>

#include <memory>
#include <stdexcept>

#include "shell/archive/damaged_archive.h"

namespace dravok::archive {
namespace {

constexpr std::size_t kBlockBytes = 16;
constexpr std::string_view kBase64Alphabet = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789+/";

// The numbers are those that EVP_CipherInit_ex expects in its last argument.
enum class Direction { kDecipher = 0, kEncipher = 1 };

const unsigned char* Bytes(std::string_view text) { return reinterpret_cast<const unsigned char*>(text.data()); }
unsigned char* Buffer(std::string& text) { return reinterpret_cast<unsigned char*>(text.data()); }

std::string RunAes(Direction direction, std::string_view input, std::string_view key) {
  // The library gets a bare pointer and reads 32 bytes from it, so a shorter key would be read
  // past its end.
  if (key.size() != kKeyBytes) throw std::invalid_argument("the archive key must be 32 bytes long");

  const std::unique_ptr<EVP_CIPHER_CTX, decltype(&EVP_CIPHER_CTX_free)> aes(EVP_CIPHER_CTX_new(), EVP_CIPHER_CTX_free);
  // Padding adds 1 to 16 bytes, so one spare block is enough: 32 bytes of text become 48, and so
  // do 33.
  std::string output(input.size() + kBlockBytes, '\0');
  int body = 0;
  int tail = 0;
  if (!aes ||
      !EVP_CipherInit_ex(aes.get(), EVP_aes_256_ecb(), nullptr, Bytes(key), nullptr, static_cast<int>(direction)) ||
      !EVP_CipherUpdate(aes.get(), Buffer(output), &body, Bytes(input), static_cast<int>(input.size()))) {
    throw std::runtime_error("AES is not available");
  }
  // Enciphering writes the padded last block here, behind the body. Deciphering checks the padding
  // here, and input that is not a whole number of blocks fails here too.
  if (!EVP_CipherFinal_ex(aes.get(), Buffer(output) + body, &tail)) {
    throw DamagedArchive("the padding is wrong, or the file was written with another key");
  }
  output.resize(static_cast<std::size_t>(body + tail));
  return output;
}

std::string ToBase64(std::string_view bytes) {
  // Every three bytes, or part of three, become four characters: 16 bytes give 18 / 3 * 4 = 24,
  // plus one for the terminator, which the resize then cuts off.
  std::string text((bytes.size() + 2) / 3 * 4 + 1, '\0');  // The library adds a terminator.
  text.resize(static_cast<std::size_t>(EVP_EncodeBlock(Buffer(text), Bytes(bytes), static_cast<int>(bytes.size()))));
  return text;
}

std::string FromBase64(std::string_view text) {
  // The library takes blanks and a misplaced "=", and counts the padding as data.
  const std::string_view digits = text.substr(0, text.find_last_not_of('=') + 1);
  // For text of nothing but "=", npos + 1 wraps to 0 and digits is empty, so "====" counts as
  // padding of 4 and is refused.
  const std::size_t padding = text.size() - digits.size();
  if (text.size() % 4 != 0 || padding > 2 || digits.find_first_not_of(kBase64Alphabet) != std::string_view::npos) {
    throw DamagedArchive("the text is not Base64");
  }
  std::string bytes(text.size() / 4 * 3, '\0');
  EVP_DecodeBlock(Buffer(bytes), Bytes(text), static_cast<int>(text.size()));
  // Four characters decode to three bytes, padding included: "QQ==" gives 3, and taking off 2
  // leaves the one real byte.
  bytes.resize(bytes.size() - padding);
  return bytes;
}

}  // namespace

std::string Encipher(std::string_view text, std::string_view key) {
  return ToBase64(RunAes(Direction::kEncipher, text, key));
}

std::string Decipher(std::string_view base64, std::string_view key) {
  return RunAes(Direction::kDecipher, FromBase64(base64), key);
}

void PrepareCipher() { EVP_CIPHER_free(EVP_CIPHER_fetch(nullptr, "AES-256-ECB", nullptr)); }

}  // namespace dravok::archive

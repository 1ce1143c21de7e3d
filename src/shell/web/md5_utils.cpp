/*
 * Converts UTF-8 text to GB2312 and hashes the resulting bytes, so Chinese text gives a different
 * digest from hashing its UTF-8 form.
 */
#include "shell/web/md5_utils.h"

#include <fmt/format.h>
#include <iconv.h>
#include <openssl/evp.h>

#include <array>
#include <memory>
#include <stdexcept>

#include "engine/text/utf8.h"

namespace dravok::Md5Utils {
namespace {

std::string ToGb2312(std::string_view text) {
  const iconv_t converter = iconv_open("GB2312", "UTF-8");
  if (converter == reinterpret_cast<iconv_t>(-1)) throw std::runtime_error("GB2312 is not available");
  const std::unique_ptr<void, int (*)(iconv_t)> closer(converter, iconv_close);

  std::string bytes;
  // Converting one character at a time confines a failure to that character, and the rest still
  // convert.
  for (std::string& character : utf8::Characters(text)) {
    std::array<char, 2> encoded{};
    char* in = character.data();
    char* out = encoded.data();
    std::size_t in_left = character.size();
    std::size_t out_left = encoded.size();
    // iconv returns -1 on an error and a positive count for inexact conversions, so only 0 is an
    // exact result.
    const bool known = iconv(converter, &in, &in_left, &out, &out_left) == 0;
    bytes += known ? std::string_view(encoded.data(), out) : "?";
  }
  return bytes;
}

}  // namespace

std::string MD5Encrypt(std::string_view password) {
  const std::string bytes = ToGb2312(password);
  std::array<unsigned char, 16> digest{};
  if (!EVP_Digest(bytes.data(), bytes.size(), digest.data(), nullptr, EVP_md5(), nullptr)) {
    throw std::runtime_error("MD5 is not available");
  }
  // Two digits a byte keep leading zeros: a byte of 10 becomes "0a", and the 16 bytes give 32
  // characters.
  return fmt::format("{:02x}", fmt::join(digest, ""));
}

}  // namespace dravok::Md5Utils

#include "shell/archive/string_stream.h"

#include <cstdint>

#include "shell/archive/damaged_archive.h"

namespace dravok::archive {
namespace {

using namespace std::string_view_literals;

constexpr std::string_view kPreamble =
    "\x00"                 // Serialization header:
    "\x01\x00\x00\x00"     //   root id 1,
    "\xFF\xFF\xFF\xFF"     //   header id -1,
    "\x01\x00\x00\x00"     //   major version 1,
    "\x00\x00\x00\x00"     //   minor version 0.
    "\x06"                 // Object string:
    "\x01\x00\x00\x00"sv;  //   object id 1.
constexpr char kMessageEnd = '\x0B';

// A length is written seven bits a byte, lowest group first; the high bit says that another byte follows.
constexpr unsigned kMore = 0x80;
constexpr int kMaxLengthBytes = 5;

std::uint64_t TakeLength(std::string_view& stream) {
  std::uint64_t length = 0;
  for (int group = 0; group < kMaxLengthBytes && !stream.empty(); ++group) {
    const auto byte = static_cast<unsigned char>(stream.front());
    stream.remove_prefix(1);
    length |= std::uint64_t{byte % kMore} << (7 * group);
    if (byte < kMore) return length;
  }
  throw DamagedArchive("the length does not end");
}

}  // namespace

std::string WrapString(std::string_view text) {
  std::string stream(kPreamble);
  std::size_t length = text.size();
  for (; length >= kMore; length /= kMore) stream += static_cast<char>(length % kMore + kMore);
  stream += static_cast<char>(length);
  stream += text;
  stream += kMessageEnd;
  return stream;
}

std::string UnwrapString(std::string_view stream) {
  if (!stream.starts_with(kPreamble)) throw DamagedArchive("the file does not begin as an archive does");
  stream.remove_prefix(kPreamble.size());
  const std::uint64_t length = TakeLength(stream);
  if (stream.size() != length + 1) throw DamagedArchive("the file is not as long as it says");
  if (stream.back() != kMessageEnd) throw DamagedArchive("the end mark is missing");
  return std::string(stream.substr(0, stream.size() - 1));
}

}  // namespace dravok::archive

// Each layer of an archive either reads its input or calls it damaged, and what was read can be saved and read again.

#include <cstdint>
#include <cstdlib>

#include "shell/archive/archive_file.h"
#include "shell/archive/damaged_archive.h"

namespace dravok::archive {
namespace {

constexpr std::string_view kKey = "a key of thirty-two bytes, these";

template <class Read>
bool Reads(Read read) {
  try {
    read();
    return true;
  } catch (const DamagedArchive&) {
    return false;
  }
}

template <class Root>
void ReadRecord(std::string_view json) {
  Root root;
  if (!Reads([&] { FromJson(json, root); })) return;
  const std::string saved = ToJson(root);
  Root again;
  FromJson(Unseal(Seal(saved, kKey), kKey), again);
  if (ToJson(again) != saved) std::abort();
}

}  // namespace

// No mutation gets through the cipher, so every layer is given the bytes directly.
extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const std::string_view bytes(reinterpret_cast<const char*>(data), size);
  Reads([&] { Unseal(bytes, kKey); });
  Reads([&] { Decipher(bytes, kKey); });
  ReadRecord<SaveData>(bytes);
  ReadRecord<SaveGameData>(bytes);
  return 0;
}

}  // namespace dravok::archive

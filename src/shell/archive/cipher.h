#pragma once

#include <cstddef>
#include <string>
#include <string_view>

// The middle layers of an archive: AES-256 in ECB mode with PKCS7 padding, written as Base64. The mode is fixed by the
// files that players already have. It keeps a save from casual editing and protects no secret.
namespace dravok::archive {

inline constexpr std::size_t kKeyBytes = 32;

// Both throw std::invalid_argument for a key that is not kKeyBytes long.
std::string Encipher(std::string_view text, std::string_view key);

// Throws DamagedArchive for text that is not Base64, and for wrong padding, which is also how a wrong key shows.
std::string Decipher(std::string_view base64, std::string_view key);

// The library takes several milliseconds to start. This spends them now, and not in the frame of the first save.
void PrepareCipher();

}  // namespace dravok::archive

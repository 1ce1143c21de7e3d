#pragma once

#include <string>
#include <string_view>

#include "shell/archive/cipher.h"
#include "shell/archive/record_json.h"
#include "shell/archive/string_stream.h"

// All layers of an archive together: between a root record's JSON text and the bytes of its file.
namespace dravok::archive {

inline std::string Seal(std::string_view json, std::string_view key) { return WrapString(Encipher(json, key)); }

// Throws DamagedArchive.
inline std::string Unseal(std::string_view file, std::string_view key) { return Decipher(UnwrapString(file), key); }

}  // namespace dravok::archive

#pragma once

#include <string>
#include <string_view>

// The outermost layer of an archive: an MS-NRBF stream whose only object is one string. Nothing else of that format is
// read, so a file can never make the reader build an object.
namespace dravok::archive {

std::string WrapString(std::string_view text);

// Throws DamagedArchive unless `stream` is exactly what WrapString writes.
std::string UnwrapString(std::string_view stream);

}  // namespace dravok::archive

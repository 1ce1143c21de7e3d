#pragma once

#include <string>
#include <string_view>

namespace dravok::Md5Utils {

// The MD5 of the text's GB2312 bytes, in lowercase hexadecimal. A character that GB2312 lacks counts as "?". MD5 is
// too weak to protect a stored password.
std::string MD5Encrypt(std::string_view password);

}  // namespace dravok::Md5Utils

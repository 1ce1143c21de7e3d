/*
 * Turns objects into JSON text and text into files, with the inherited cipher in between.
 * CreateXML enciphers and passes the result to CreateXMLNoEn, which writes it. LoadXML and
 * LoadXmlBytes always decipher, so neither can load plain text written through CreateXMLNoEn.
 */
#pragma once

#include <filesystem>
#include <nlohmann/json.hpp>
#include <string>
#include <string_view>

#include "engine/text/utf8.h"
#include "shell/stores/store_cipher.h"
#include "shell/stores/store_files.h"

namespace dravok {

// Despite its name, it writes and reads files of cipher text. A file that cannot be written or read throws.
class XmlSaver : public StoreCipher {
 public:
  using Path = std::filesystem::path;

  // Keys keep their insertion order. A string that is not valid UTF-8 makes dump throw.
  static std::string SerializeObject(const nlohmann::ordered_json& object) { return object.dump(); }
  template <class T>
  static T DeserializeObject(std::string_view text) {
    // Malformed text throws parse_error, and get throws as well when the JSON's types do not fit
    // T.
    return nlohmann::ordered_json::parse(text).get<T>();
  }

  static void CreateXML(const Path& fileName, std::string_view thisData) { CreateXMLNoEn(fileName, Encrypt(thisData)); }
  // Without the cipher.
  static void CreateXMLNoEn(const Path& fileName, std::string_view thisData) { store_files::Write(fileName, thisData); }
  static std::string LoadXML(const Path& fileName) { return Decrypt(store_files::Read(fileName)); }
  static std::string LoadXmlBytes(const Path& fileName) { return DecryptBytes(store_files::Read(fileName)); }
  // False for a folder as well as for a missing path.
  static bool HasFile(const Path& fileName) { return std::filesystem::is_regular_file(fileName); }

  static std::string GetBytes(std::string_view cipher_text) { return DecryptBytes(cipher_text); }
  static std::string GetString(std::string_view bytes) { return Encrypt(bytes); }
  static std::string UTF8ByteArrayToString(std::string_view bytes) { return utf8::Encode(utf8::Decode(bytes)); }
  static std::string StringToUTF8ByteArray(std::string_view text) { return std::string(text); }
};

}  // namespace dravok

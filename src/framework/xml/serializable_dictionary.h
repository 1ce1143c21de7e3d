#pragma once

#include <fmt/format.h>

#include <concepts>
#include <cstddef>
#include <map>
#include <pugixml.hpp>
#include <stdexcept>
#include <string>

#include "framework/utils/parsing.h"

namespace dravok {

// A map with an XML form: for each entry an element "SerializableDictionary" that holds a "key" and a "value". Those
// are texts, numbers, truth values, or objects with a `WriteXml` and a `ReadXml` of their own.
template <class TKey, class TValue>
class SerializableDictionary : public std::map<TKey, TValue> {
 public:
  using std::map<TKey, TValue>::map;

  void WriteXml(pugi::xml_node write) const {
    for (const auto& [key, value] : *this) {
      pugi::xml_node entry = write.append_child(kEntry);
      Write(entry.append_child("key"), key);
      Write(entry.append_child("value"), value);
    }
  }

  // Adds the entries below `reader`, in their order. One that is malformed or repeats a key throws
  // std::invalid_argument, and the entries before it stay added.
  void ReadXml(pugi::xml_node reader) {
    if (!reader) throw std::invalid_argument("there is no element to read");
    for (const pugi::xml_node entry : reader) {
      if (entry.name() != std::string_view(kEntry)) throw std::invalid_argument("something other than an entry");
      if (!this->emplace(Read<TKey>(entry.child("key")), Read<TValue>(entry.child("value"))).second) {
        throw std::invalid_argument("a key is given twice");
      }
    }
  }

  // The form has no schema.
  std::nullptr_t GetSchema() const { return nullptr; }

 private:
  static constexpr const char* kEntry = "SerializableDictionary";

  template <class T>
  static constexpr bool kIsPlain = std::is_arithmetic_v<T> || std::same_as<T, std::string>;

  template <class T>
  static void Write(pugi::xml_node element, const T& value) {
    if constexpr (kIsPlain<T>) {
      // A parser drops a text that is only white space, unless it is marked as character data.
      const std::string text = fmt::to_string(value);
      element.append_child(Trim(text).empty() ? pugi::node_cdata : pugi::node_pcdata).set_value(text.c_str());
    } else {
      value.WriteXml(element);
    }
  }

  template <class T>
  static T Read(pugi::xml_node element) {
    if (!element) throw std::invalid_argument("an entry lacks its key or its value");
    if constexpr (kIsPlain<T>) {
      return ParseAs<T>(element.text().get());
    } else {
      T value;
      value.ReadXml(element);
      return value;
    }
  }
};

}  // namespace dravok

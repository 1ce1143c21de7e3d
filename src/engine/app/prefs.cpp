/*
 * Holds the settings as one JSON object in memory, which Load reads whole and Save writes whole.
 * The setters and Erase touch only that object and raise a shared flag when something really
 * differs, so a Save after setting the same value again writes nothing. Load comes first, since it
 * gives Save its path and clears the flag.
 */
#include "engine/app/prefs.h"

#include <nlohmann/json.hpp>

#include "engine/app/files.h"

namespace dravok::prefs {
namespace {

using nlohmann::json;

std::filesystem::path store;
json values = json::object();
bool changed = false;

template <class T>
T Get(const std::string& key, bool (json::*is_type)() const noexcept, const T& fallback) {
  const auto found = values.find(key);
  // The type is tested before the conversion, because get would throw on a string where a number
  // is asked. A stored 2.5 gives GetInt its fallback, while a stored 3 gives GetFloat 3.
  return found != values.end() && ((*found).*is_type)() ? found->get<T>() : fallback;
}

void Set(const std::string& key, json value) {
  changed |= !values.contains(key) || values[key] != value;
  values[key] = std::move(value);
}

}  // namespace

bool Has(const std::string& key) { return values.contains(key); }
int GetInt(const std::string& key, int fallback) { return Get(key, &json::is_number_integer, fallback); }
float GetFloat(const std::string& key, float fallback) { return Get(key, &json::is_number, fallback); }
std::string GetString(const std::string& key, const std::string& fallback) {
  return Get(key, &json::is_string, fallback);
}

void SetInt(const std::string& key, int value) { Set(key, value); }
void SetFloat(const std::string& key, float value) { Set(key, value); }
void SetString(const std::string& key, const std::string& value) { Set(key, value); }
void Erase(const std::string& key) { changed |= values.erase(key) > 0; }

void Save() {
  if (!std::exchange(changed, false)) return;
  // Bytes that are not valid UTF-8 are replaced, where the default handler would throw.
  files::WriteAtomically(store, values.dump(2, ' ', false, json::error_handler_t::replace) + "\n");
}

const std::filesystem::path& File() { return store; }

void Load(std::filesystem::path file) {
  store = std::move(file);
  changed = false;
  // Broken JSON gives a discarded value instead of an exception. That is no object either, so it
  // is set aside below; a file that gave nothing counts as an empty object and is not.
  values = json::parse(files::ReadStored(store).value_or("{}"), nullptr, false);
  if (values.is_object()) return;
  files::SetAside(store, "it is not a JSON object");
  values = json::object();
}

}  // namespace dravok::prefs

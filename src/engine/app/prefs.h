#pragma once

#include <filesystem>
#include <string>

// Stored settings: a few values by key, kept in the data folder. A value of another type reads as the fallback.
namespace dravok::prefs {

bool Has(const std::string& key);
int GetInt(const std::string& key, int fallback = 0);
float GetFloat(const std::string& key, float fallback = 0);
std::string GetString(const std::string& key, const std::string& fallback = "");
void SetInt(const std::string& key, int value);
void SetFloat(const std::string& key, float value);
void SetString(const std::string& key, const std::string& value);
void Erase(const std::string& key);

// Writes what has changed. The engine does so by itself once the pointer is up, and at a pause.
void Save();

// For the engine.
void Load(std::filesystem::path file);
// Where they are kept.
const std::filesystem::path& File();

}  // namespace dravok::prefs

/*
 * Turns root records into JSON and back with one recursive walk. Each record type has a Members
 * overload that hands its keys and fields to a visitor; Write and Read supply the visitors and
 * choose by the field's type, at compile time, how to treat it. A field listed in Members is
 * therefore both written and read, and one that is not listed is neither. ToJson and FromJson
 * start the walk at a root.
 */
#include "shell/archive/record_json.h"

#include <fmt/format.h>

#include <concepts>
#include <cstdint>
#include <nlohmann/json.hpp>
#include <utility>

#include "shell/archive/damaged_archive.h"

namespace dravok::archive {
namespace {

// Const is ignored, so one Members overload serves both Write, which holds a const record, and
// Read, which fills a mutable one.
template <class T, class Record>
concept Is = std::same_as<std::remove_const_t<T>, Record>;

// Each record's keys in file order: the one list that both the writer and the reader walk.
void Members(Is<GameLineData> auto& r, auto visit) {
  visit("Main", r.Main);
  visit("Branch", r.Branch);
}

void Members(Is<ClueData> auto& r, auto visit) {
  visit("ID", r.ID);
  visit("posX", r.posX);
  visit("posY", r.posY);
  visit("type", r.type);
}

void Members(Is<LabelData> auto& r, auto visit) {
  visit("ID", r.ID);
  visit("posX", r.posX);
  visit("posY", r.posY);
  visit("Type", r.Type);
  visit("Permille", r.Permille);
}

void Members(Is<LineUnitData> auto& r, auto visit) {
  visit("ID", r.ID);
  visit("ItemA", r.ItemA);
  visit("ItemAType", r.ItemAType);
  visit("ItemB", r.ItemB);
  visit("ItemBType", r.ItemBType);
}

void Members(Is<LevelData> auto& r, auto visit) {
  visit("Page", r.Page);
  visit("CompleteEventids", r.CompleteEventids);
  visit("CompleteClueIds", r.CompleteClueIds);
  visit("Memory", r.Memory);
  visit("gameline", r.gameline);
  visit("San", r.San);
  visit("clueItems", r.clueItems);
  visit("labelItems", r.labelItems);
  visit("lineunit", r.lineunit);
  visit("way_itemunits", r.way_itemunits);
  visit("b_white", r.b_white);
  visit("whiteindex", r.whiteindex);
  visit("MainStep", r.MainStep);
  visit("Step", r.Step);
  visit("lockpart7", r.lockpart7);
}

void Members(Is<GameData> auto& r, auto visit) {
  visit("ID", r.ID);
  visit("MaxPage", r.MaxPage);
  visit("allgameline", r.allgameline);
}

void Members(Is<SaveData> auto& r, auto visit) {
  visit("Uid", r.Uid);
  visit("levelData", r.levelData);
  visit("gameData", r.gameData);
}

void Members(Is<SaveGameData> auto& r, auto visit) {
  visit("Uid", r.Uid);
  visit("gameData", r.gameData);
}

// Omissible derives from std::optional but is a different type, so it does not match here and
// keeps its own rule. A type without a value_type, such as a record, simply fails these three
// concepts.
template <class T>
concept Nullable = Is<T, std::optional<typename T::value_type>>;

template <class T>
concept LeftOutWhenEmpty = Is<T, Omissible<typename T::value_type>>;

template <class T>
concept List = Is<T, std::vector<typename T::value_type>>;

// The ordered type keeps keys in the order in which Members visits them, where the library's
// default one would sort them. Read can use the default, as it finds members by name.
template <class T>
nlohmann::ordered_json Write(const T& value) {
  if constexpr (std::integral<T>) {
    return value;
  } else if constexpr (Nullable<T> || LeftOutWhenEmpty<T>) {
    // An empty optional becomes null. An empty Omissible member does not get this far, because the
    // record branch below leaves out its key.
    return value ? Write(*value) : nlohmann::ordered_json();
  } else if constexpr (List<T>) {
    auto list = nlohmann::ordered_json::array();
    for (const auto& element : value) list.push_back(Write(element));
    return list;
  } else {
    auto object = nlohmann::ordered_json::object();
    Members(value, [&](const char* key, const auto& member) {
      if constexpr (LeftOutWhenEmpty<std::remove_cvref_t<decltype(member)>>) {
        if (!member) return;
      }
      object[key] = Write(member);
    });
    return object;
  }
}

// The library would quietly turn true, 1.5 and 2^40 into an int.
bool FitsInt(const nlohmann::json& json) {
  // This test comes first because is_number_integer also holds for unsigned numbers. Read as
  // signed, 2^64 - 1 would turn into -1 and pass.
  if (json.is_number_unsigned()) return std::in_range<int>(json.get<std::uint64_t>());
  return json.is_number_integer() && std::in_range<int>(json.get<std::int64_t>());
}

template <class T>
void Read(const nlohmann::json& json, const char* key, T& value) {
  const auto expect = [key](bool holds, const char* what) {
    if (!holds) throw DamagedArchive(fmt::format("{} is not {}", key, what));
  };
  if constexpr (std::same_as<T, bool>) {
    expect(json.is_boolean(), "true or false");
    value = json.get<bool>();
  } else if constexpr (std::same_as<T, int>) {
    expect(FitsInt(json), "a 32-bit integer");
    value = json.get<int>();
  } else if constexpr (Nullable<T> || LeftOutWhenEmpty<T>) {
    // Null leaves the optional empty. Otherwise emplace first makes a value with its initial
    // members, so those the JSON lacks are already set.
    if (!json.is_null()) Read(json, key, value.emplace());
  } else if constexpr (List<T>) {
    expect(json.is_array() || json.is_null(), "a list");
    // Iterating over a JSON null yields no elements, so the list stays empty. An element is
    // reported under its list's key.
    for (const auto& element : json) Read(element, key, value.emplace_back());
  } else {
    expect(json.is_object(), "a record");
    Members(value, [&](const char* name, auto& member) {
      // The member's own name is passed down for the message, so a bad value deep inside reads as
      // "posX is not a 32-bit integer".
      if (const auto found = json.find(name); found != json.end()) Read(*found, name, member);
    });
  }
}

template <class Root>
void ReadRoot(std::string_view text, Root& root) {
  // With exceptions off, bad text gives a discarded value. The library's own exception would not
  // be a DamagedArchive, and ArchiveManager would leave the file in place as if it were not at
  // fault.
  const auto json = nlohmann::json::parse(text, nullptr, /*allow_exceptions=*/false);
  if (json.is_discarded()) throw DamagedArchive("the text is not JSON");
  // Read appends to lists and passes over missing members, so old content would survive without
  // this reset. Text that is not JSON leaves root untouched, but a value of the wrong type leaves
  // it partly filled.
  root = {};
  Read(json, "the root", root);
}

}  // namespace

std::string ToJson(const SaveData& root) { return Write(root).dump(); }
std::string ToJson(const SaveGameData& root) { return Write(root).dump(); }

void FromJson(std::string_view text, SaveData& root) { ReadRoot(text, root); }
void FromJson(std::string_view text, SaveGameData& root) { ReadRoot(text, root); }

}  // namespace dravok::archive

#pragma once

#include <optional>
#include <vector>

// The records of the two archives. The member names are the JSON keys of the files, odd capitals included.
namespace dravok {

// A member that a file leaves out while it has no value, where a plain optional one is written as null: so a file
// written before the member was kept reads the same, and one without it is written as before.
template <class T>
struct Omissible : std::optional<T> {
  using std::optional<T>::optional;

  bool operator==(const Omissible&) const = default;
};

// One node of the timeline.
struct GameLineData {
  int Main = 0;
  int Branch = 0;

  bool operator==(const GameLineData&) const = default;
};

// One event card on the board.
struct ClueData {
  enum Kind : int { kPlain = 1, kClock = 2, kDial = 3, kVideoChip = 4, kStone = 5 };

  int ID = 0;
  int posX = 0;
  int posY = 0;
  int type = 0;  // A Kind.

  bool operator==(const ClueData&) const = default;
};

// One clue label on the board. A label with thought variants is recorded under its base id.
struct LabelData {
  enum Kind : int { kPlain = 1, kDialLinked = 2 };

  int ID = 0;
  int posX = 0;
  int posY = 0;
  int Type = 0;  // A Kind.
  // A dial-linked label's measured share in tenths of a per cent, the dial's step, which would otherwise have to be
  // measured again after a continue.
  Omissible<int> Permille;

  bool operator==(const LabelData&) const = default;
};

// One line between two units.
struct LineUnitData {
  enum End : int { kOther = 0, kCard = 1, kLabel = 2 };

  int ID = 0;  // Always 0; the files carry it.
  int ItemA = 0;
  int ItemAType = 0;  // An End.
  int ItemB = 0;
  int ItemBType = 0;  // An End.

  bool operator==(const LineUnitData&) const = default;
};

// The chapter in play.
struct LevelData {
  int Page = 0;
  std::vector<int> CompleteEventids;
  std::vector<int> CompleteClueIds;
  int Memory = 0;
  std::vector<GameLineData> gameline;
  int San = 0;
  std::vector<ClueData> clueItems;
  std::vector<LabelData> labelItems;
  std::vector<LineUnitData> lineunit;
  std::vector<int> way_itemunits;  // The route labels of the subway map.
  bool b_white = false;            // A white report was open.
  int whiteindex = 0;
  int MainStep = 0;
  int Step = 0;
  bool lockpart7 = false;

  bool operator==(const LevelData&) const = default;
};

// What lasts across playthroughs.
struct GameData {
  int ID = 0;
  int MaxPage = 0;
  std::vector<GameLineData> allgameline;

  bool operator==(const GameData&) const = default;
};

// The root of the level archive.
struct SaveData {
  int Uid = 0;
  std::optional<LevelData> levelData;
  std::optional<GameData> gameData;  // Always written as null.

  bool operator==(const SaveData&) const = default;
};

// The root of the game archive.
struct SaveGameData {
  int Uid = 0;
  std::optional<GameData> gameData;

  bool operator==(const SaveGameData&) const = default;
};

}  // namespace dravok

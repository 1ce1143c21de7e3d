// The story's words come in the numbers that its rules give them: of lines for each monologue, narration and hint, of
// lines and parts for each dialogue, of parts for each page of a report. The wording is free; these counts are not,
// since the bubble's pauses, the clicks of a dialogue and the highlighted hint all follow them.
#include <gmock/gmock.h>

#include <map>
#include <string>
#include <vector>

#include "framework/utils/parsing.h"
#include "story/cuts/interludes.h"
#include "story/events/event_table.h"
#include "story/script/chapters.h"
#include "story/script/dialogues.h"
#include "story/script/events_chapter2.h"
#include "story/script/hints.h"
#include "story/script/opening.h"
#include "story/script/reports.h"
#include "story/script/stone.h"

namespace dravok {
namespace {

using Counts = std::map<int, std::size_t>;

// Lines of each story event, by id.
const Counts kEventLines{
    // Chapter 1
    {1, 2},
    {2, 4},
    {3, 4},
    {4, 5},
    {5, 5},
    // Chapter 2
    {201, 2},
    {202, 3},
    {205, 2},
    {207, 1},
    {219, 3},
    {21902, 3},
    {220, 5},
    {2061, 1},
    {2062, 4},
    {2063, 4},
    {20201, 4},
    {20202, 4},
    {20502, 2},
    // Chapter 3
    {302, 1},
    {304, 2},
    {305, 5},
    {306, 5},
    {307, 1},
    {309, 2},
    {310, 3},
    {311, 4},
    {30202, 6},
    {30801, 1},
    {30802, 2},
    {30803, 1},
    {30804, 2},
    {30805, 2},
    {31001, 2},
    {31002, 1},
    {31003, 2},
    {31301, 2},
    {31302, 4},
    // Chapter 4
    {401, 1},
    {402, 1},
    {403, 4},
    {40302, 4},
    {404, 1},
    {40402, 3},
    {40403, 3},
    {40404, 3},
    {407, 3},
    {40702, 3},
    {408, 2},
    {410, 2},
    {411, 2},
    {41102, 2},
    // Chapter 6
    {607, 2},
    {614, 6},
    {615, 3},
    {6011, 1},
    {6012, 2},
    {6013, 2},
    {6014, 1},
    {6015, 1},
    {6016, 2},
    // Chapter 7
    {701, 4},
    {704, 4},
    {705, 4},
    {706, 2},
    {707, 4},
    {711, 3},
    {715, 2},
    {716, 2},
    {717, 2},
    {718, 2},
    {719, 2},
    {720, 7},
    {70502, 3},
    {70801, 1},
    {70802, 7},
    {71102, 2},
    // Chapter 8
    {801, 2},
    {802, 2},
    {803, 2},
    {805, 2},
    {806, 2},
    {807, 2},
    {808, 2},
    {809, 3},
    {80302, 4},
};

// The letter window's answers to a code or a time.
const Counts kCodeEventLines{{304, 2}, {305, 2}, {1000, 2}, {70201, 3}, {70202, 3}};

// Events that think the very words of another.
const std::map<int, int> kSameLines{{21902, 219},   {20202, 20201}, {402, 401}, {40302, 403}, {40403, 40402},
                                    {40404, 40402}, {40702, 407},   {718, 717}, {806, 805},   {808, 805}};

// The entry 301 is written after 3, but a map sorts by key: Ids() gives 1 to 15, then 101 to 110,
// and 301 last. Interludes() has to walk its entries in that order too.
const Counts kInterludeLines{
    {1, 9},   {2, 12},  {3, 12},  {301, 6},  {4, 14},  {5, 7},   {6, 3},   {7, 10},   {8, 12},
    {9, 11},  {10, 10}, {11, 14}, {12, 7},   {13, 18}, {14, 34}, {15, 7},  {101, 13}, {102, 8},
    {103, 8}, {104, 7}, {105, 8}, {106, 14}, {107, 7}, {108, 9}, {109, 9}, {110, 8},
};

// The parts of each line of a dialogue, from its first line.
const std::map<int, std::vector<std::size_t>> kDialogueParts{
    {1, {1, 1, 1, 2, 1, 1, 1}},
    {2, {1, 1, 1, 2, 1, 1, 1, 2, 1, 4}},
    {3, {1, 1, 1, 1, 1, 2, 1}},
    {4, {1, 1, 2, 2, 4, 1, 1}},
    {6, {1, 2, 2, 1, 2}},
    {7, {1, 2, 3, 2, 2, 5, 3, 4, 2, 2}},
    {8, {1, 1, 1}},
    {9, {1, 1, 3, 2, 5, 1, 2, 1, 1, 1, 6, 3, 3}},
};

// Pointers, so the script's lines are not copied. The keys must cover those of kDialogueParts,
// because the test looks each one up with at(), which throws for an id that has no entry; neither
// table has a 5.
const std::map<int, const script::Lines*> kDialogues{
    {1, &script::kDialogue1}, {2, &script::kDialogue2}, {3, &script::kDialogue3}, {4, &script::kDialogue4},
    {6, &script::kDialogue6}, {7, &script::kDialogue7}, {8, &script::kDialogue8}, {9, &script::kDialogue9},
};

// By story step. The test compares these keys with those of script::kHints as whole lists, so a
// step added on one side alone fails it.
const Counts kHintLines{{201, 3}, {202, 2}, {203, 2}, {301, 2}, {302, 1}, {303, 5}, {401, 3}, {402, 4}, {501, 1},
                        {601, 3}, {602, 3}, {603, 3}, {604, 3}, {701, 2}, {702, 1}, {703, 1}, {704, 1}, {801, 2}};

// The parts of each page of a report.
const std::map<int, std::vector<std::size_t>> kReportParts{
    {1, {3, 2, 3, 1}}, {2, {2, 3, 3, 3}}, {3, {2, 2, 1, 3}}, {4, {2, 2, 3, 2, 3}}, {5, {3, 3, 2, 6, 3}},
};

// Each id of kReportParts needs its pages here, for the test looks them up with at(). The number
// of pages is not listed apart: it is the length of the row above, 4 for report 1 and 5 for report
// 4.
const std::map<int, const script::ReportPages*> kReports{
    {1, &script::kReport1}, {2, &script::kReport2}, {3, &script::kReport3},
    {4, &script::kReport4}, {5, &script::kReport5},
};

// Everything else that is spoken a line at a time, and how many lines it has.
struct Spoken {
  const char* what;
  // Binding a reference does not read the lines. Their size is taken when the test runs, so the
  // order in which constants of different source files are set up does not matter here.
  const script::Lines& lines;
  std::size_t count;
};
const std::vector<Spoken> kOtherLines{
    {"the clock's run at the end of chapter 3", script::kChapter3ClockRuns, 6},
    {"the empty board at the end of chapter 3", script::kChapter3BoardEmptied, 5},
    {"the opening of chapter 5", script::kChapter5Opening, 1},
    {"the end of chapter 5", script::kChapter5Complete, 2},
    {"the sequel of report 1", script::kReport1Sequel, 8},
    {"the sequel of report 2", script::kReport2Sequel, 1},
    {"the stone in chapter 2", script::kStoneInElevator, 9},
    {"the stone in chapter 3", script::kStoneInLab, 8},
    {"the stone in chapter 7", script::kStoneInArchive, 8},
    {"the stone's window in chapter 1", script::kStoneSequence1, 22},
    {"the stone's window in chapter 2", script::kStoneSequence2, 13},
    {"the stone's window in chapter 3", script::kStoneSequence3, 14},
    {"the stone's window in chapter 7", script::kStoneSequence7, 15},
    {"the stone's window after chapter 7", script::kStoneSequence702, 2},
    {"the video chip's instruction", script::kChipInstruction, 1},
    {"the first question of report 1", script::kReportInstruction, 1},
};

// The ids come in the container's own order, ascending for a std::map. The tests that compare two
// such lists with ElementsAreArray therefore check order as well as content.
template <class Map>
std::vector<int> Ids(const Map& map) {
  std::vector<int> ids;
  for (const auto& [id, value] : map) ids.push_back(id);
  return ids;
}

// Checks both ways: each event that has a count must have that many lines, and the ids of the two
// tables must be the same. The order of the events in their table is free.
void ExpectLines(const events::Table& table, const Counts& counts) {
  std::vector<int> ids;
  for (const events::Event& event : table) {
    // Noted before the check below, so that an event without a count still reaches the comparison
    // of ids and fails there.
    ids.push_back(event.id);
    // Without this, at() would throw on an unknown id and end the test before the remaining events
    // were compared.
    if (!counts.contains(event.id)) continue;
    EXPECT_EQ(event.lines.get().size(), counts.at(event.id)) << "event " << event.id;
  }
  // Duplicates count: if 201 stood in the table twice, both rows could pass the check of their
  // lines, but the ids would hold one 201 too many.
  EXPECT_THAT(ids, testing::UnorderedElementsAreArray(Ids(counts)));
}

TEST(ScriptTest, EveryEventHasItsNumberOfLines) {
  ExpectLines(events::TaskEvents(), kEventLines);
  ExpectLines(events::CodeEvents(), kCodeEventLines);
  // Equal counts do not prove equal words: 219 and 21902 have three lines each and could still
  // differ. So the texts themselves are compared. A model may serve several events, as 40402 does
  // for 40403 and 40404.
  for (const auto& [event, model] : kSameLines) {
    EXPECT_EQ(events::Find(events::TaskEvents(), event)->lines.get(),
              events::Find(events::TaskEvents(), model)->lines.get())
        << "event " << event;
  }
  // The same but for a longer third line.
  const script::Lines& trapped = events::Find(events::TaskEvents(), 2062)->lines.get();
  const script::Lines& longer = events::Find(events::TaskEvents(), 2063)->lines.get();
  // Indices from zero: the first, second and fourth lines. at() needs all four to be there, which
  // kEventLines asks of both events.
  for (const std::size_t line : {0u, 1u, 3u}) EXPECT_EQ(trapped.at(line), longer.at(line));
  // The size of a string is in bytes, not characters, which is enough to tell the longer of two
  // lines.
  EXPECT_GT(longer.at(2).size(), trapped.at(2).size());
}

TEST(ScriptTest, EveryInterludeHasItsNumberOfLines) {
  EXPECT_THAT(Ids(Interludes()), testing::ElementsAreArray(Ids(kInterludeLines)));
  for (const auto& [id, narration] : Interludes()) {
    // An interlude without a count has already failed the comparison of ids; skipping it lets the
    // others still be checked.
    if (!kInterludeLines.contains(id)) continue;
    EXPECT_EQ(narration.lines.size(), kInterludeLines.at(id)) << "interlude " << id;
  }
}

TEST(ScriptTest, EveryDialogueHasItsLinesAndParts) {
  // The table leads here, not the script, so a new dialogue is checked only once it has a row in
  // kDialogueParts and one in kDialogues.
  for (const auto& [id, parts] : kDialogueParts) {
    std::vector<std::size_t> found;
    // A line of n parts holds n - 1 marks: the fifth line of dialogue 9 has 5 parts and so four
    // '@'. Split keeps empty pieces, so two marks side by side would add a part.
    for (const std::string& line : *kDialogues.at(id)) found.push_back(Split(line, '@').size());
    // Comparing whole vectors checks the number of lines too, and a failure prints the parts of
    // every line.
    EXPECT_EQ(found, parts) << "dialogue " << id;
  }
}

TEST(ScriptTest, EveryStepHasItsNumberOfHints) {
  EXPECT_THAT(Ids(script::kHints), testing::ElementsAreArray(Ids(kHintLines)));
  for (const auto& [step, lines] : script::kHints) {
    if (!kHintLines.contains(step)) continue;
    EXPECT_EQ(lines.size(), kHintLines.at(step)) << "story step " << step;
  }
}

TEST(ScriptTest, EveryReportPageHasItsParts) {
  for (const auto& [id, parts] : kReportParts) {
    std::vector<std::size_t> found;
    // A part is an entry of its own here, not a piece cut out at a mark as in the dialogues.
    for (const script::Lines& page : *kReports.at(id)) found.push_back(page.size());
    EXPECT_EQ(found, parts) << "report " << id;
  }
  // A rewritten page has three parts, except that of answer 2010, which has one.
  for (const auto& [answer, page] : script::kRewrittenPages) EXPECT_EQ(page.size(), answer == 2010 ? 1u : 3u) << answer;
}

TEST(ScriptTest, EveryOtherMonologueHasItsNumberOfLines) {
  for (const Spoken& spoken : kOtherLines) EXPECT_EQ(spoken.lines.size(), spoken.count) << spoken.what;
  // Typed whole, as one text: two lines with an empty one between, and four lines.
  const std::vector<std::string> call = Split(script::kOpeningCall, '\n');
  // Has to stop the test on failure, since call[1] and call[2] are read next. Three pieces are two
  // breaks in a row between two texts.
  ASSERT_EQ(call.size(), 3u);
  EXPECT_TRUE(call[1].empty());
  EXPECT_FALSE(call[0].empty() || call[2].empty());
  EXPECT_EQ(Split(script::kIntroCardWarning, '\n').size(), 4u);
}

}  // namespace
}  // namespace dravok

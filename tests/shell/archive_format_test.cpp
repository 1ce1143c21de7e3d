/*
 * Checks the save format layer by layer: the JSON text, the record with a length in front of the
 * string, and the cipher with its base64 text. One test takes a fixture through Unseal and
 * FromJson, then back through ToJson and Seal, so reading and writing must agree on the same
 * bytes. The others check a single layer with text built in the test.
 */
#include <gmock/gmock.h>

#include "engine/app/files.h"
#include "shell/archive/archive_file.h"

namespace dravok {
namespace {

constexpr std::string_view kKey = "qhbtrmvkpsjdngcafoyeuilqzrbxtkmw";

// The fixture was written by another program.
TEST(ArchiveFormat, ReadsAndWritesTheSampleByteForByte) {
  const std::string file = files::Read("shell/fixtures/GameArchive.dat").value();
  const SaveGameData expected{1001, GameData{101, 3, {{2, 21}, {100, 2}}}};

  const std::string json = archive::Unseal(file, kKey);
  EXPECT_EQ(json, files::Read("shell/fixtures/GameArchive.json"));
  SaveGameData read;
  archive::FromJson(json, read);
  EXPECT_EQ(read, expected);
  EXPECT_EQ(archive::Seal(archive::ToJson(expected), kKey), file);
}

TEST(ArchiveFormat, LevelTextHasEveryKeyInItsPlace) {
  // The values go in by position, so the order of the fields matters here as much as the order of
  // the keys in the text. The gameData that is left unset is still written, as null.
  const SaveData root{1001, LevelData{2,
                                      {201, 203},
                                      {},
                                      1,
                                      {{2, 21}},
                                      -10,
                                      {{206, -350, 40, 1}},
                                      {{202, 5, -6, 2}},
                                      {{0, 206, 1, 202, 2}},
                                      {},
                                      true,
                                      3,
                                      204,
                                      2,
                                      false}};
  const std::string text =
      R"({"Uid":1001,"levelData":{"Page":2,"CompleteEventids":[201,203],"CompleteClueIds":[],"Memory":1,)"
      R"("gameline":[{"Main":2,"Branch":21}],"San":-10,"clueItems":[{"ID":206,"posX":-350,"posY":40,"type":1}],)"
      R"("labelItems":[{"ID":202,"posX":5,"posY":-6,"Type":2}],)"
      R"("lineunit":[{"ID":0,"ItemA":206,"ItemAType":1,"ItemB":202,"ItemBType":2}],"way_itemunits":[],)"
      R"("b_white":true,"whiteindex":3,"MainStep":204,"Step":2,"lockpart7":false},"gameData":null})";
  EXPECT_EQ(archive::ToJson(root), text);
  SaveData read;
  archive::FromJson(text, read);
  EXPECT_EQ(read, root);
}

TEST(ArchiveFormat, SkipsUnknownMembersAndDefaultsMissingOnes) {
  SaveData read;
  // Names match by case: page with its 9 does not replace the 4 from Page. A null list reads as an
  // empty one.
  archive::FromJson(R"({"Uid":7,"extra":[1],"levelData":{"Page":4,"page":9,"clueItems":null}})", read);
  EXPECT_EQ(read, (SaveData{.Uid = 7, .levelData = LevelData{.Page = 4}}));
}

TEST(ArchiveFormat, LengthTakesSevenBitsAByte) {
  // The low seven bits come first, and the top bit says that more follow. 1000 is 7 * 128 + 104,
  // so it gives 0x68 with the top bit set, 0xE8, and then 0x07.
  const std::pair<std::size_t, std::string> cases[] = {
      {127, "\x7F"}, {128, "\x80\x01"}, {1000, "\xE8\x07"}, {16384, "\x80\x80\x01"}};
  for (const auto& [length, bytes] : cases) {
    const std::string text(length, 'A');
    const std::string stream = archive::WrapString(text);
    // The length starts after 22 bytes, and a single 0x0B closes the record after the text.
    EXPECT_EQ(stream.substr(22), bytes + text + '\x0B') << length;
    EXPECT_EQ(archive::UnwrapString(stream), text) << length;
  }
}

TEST(ArchiveFormat, AWholeBlockOfTextGainsAWholeBlockOfPadding) {
  // Ten digits and two characters of three UTF-8 bytes each make 16 bytes, exactly one cipher
  // block.
  const std::string block = "0123456789中文";
  const std::string base64 = archive::Encipher(block, kKey);
  // 16 bytes of text and 16 of padding are 32, which base64 writes as 11 groups of four
  // characters. Without the extra block there would be 24.
  EXPECT_EQ(base64.size(), 44u);
  EXPECT_EQ(archive::Decipher(base64, kKey), block);
}

}  // namespace
}  // namespace dravok

/*
 * Reads configuration tables from XML text and from rows of cells, and sends a nested dictionary
 * through XML and back. Both table forms are looked up the same way, by record key and then by
 * field name. Malformed input and repeated keys are expected to throw, while a missing asset gives
 * an empty result.
 */
#include "framework/xml/config_loader.h"
#include "framework/xml/serializable_dictionary.h"
#include "support/engine_test.h"

namespace dravok {
namespace {

using Xml = EngineTest;

auto Load(const std::string& text) { return ConfigLoader::LoadConfig(Asset{.text = text}).value(); }

TEST_F(Xml, ElementsBecomeRecords) {
  // The loose text between the elements is passed over, so two records come out.
  const auto table = Load(R"(<root><r KeyName="x" a="1"/>text<r KeyName="y" a="石" b="2"/></root>)");
  EXPECT_EQ(table.Keys().size(), 2u);
  EXPECT_EQ(table.GetCfgData("y")->GetData("a"), "石");
  EXPECT_EQ(table.GetCfgData("y")->GetData("KeyName"), "y");
  EXPECT_THROW(table.GetCfgData("x")->GetData("b"), std::out_of_range);
  EXPECT_THROW(table.GetCfgData("z"), std::out_of_range);
  EXPECT_FALSE(ConfigLoader::LoadConfigData("Config/Missing"));
  EXPECT_THROW(ConfigLoader::LoadConfigData("Config/TaskCfg"), std::invalid_argument);
  // In order: no document, an element left open, another root element, and a key used twice.
  for (const char* bad : {"", "<root><r></root>", "<other/>", "<root><r KeyName='x'/><r KeyName='x'/></root>"}) {
    EXPECT_THROW(Load(bad), std::invalid_argument) << bad;
  }
}

TEST_F(Xml, RowsBecomeRecordsThatKeepTheirFirstValue) {
  // The row with a blank key and the empty row give no record. The header names "a" twice, so "1"
  // from the first column stays and the repeat is logged.
  const CfgData<Config> table({{"id", "a", "a", ""}, {" ", "0"}, {}, {"x", "1", "2", ""}});
  EXPECT_EQ(table.Keys().size(), 1u);
  EXPECT_EQ(table.GetCfgData("x")->GetData("a"), "1");
  EXPECT_TRUE(Logged("存在相同ida"));
}

TEST_F(Xml, ADictionaryComesBackAsItWasWritten) {
  using Nested = SerializableDictionary<std::string, SerializableDictionary<int, bool>>;
  // The keys need care in XML: one has characters to be escaped, the other is a lone space that
  // must not be trimmed. The second inner dictionary is empty and must come back as such.
  const Nested written{{"<&>", {{1, true}, {2, false}}}, {" ", {}}};
  pugi::xml_document out, in;
  written.WriteXml(out.append_child("map"));
  std::ostringstream text;
  out.save(text);
  ASSERT_TRUE(in.load_string(text.str().c_str()));
  Nested read;
  read.ReadXml(in.child("map"));
  // Reading adds to what is there, so a second read meets a key it already has. It must leave the
  // dictionary unchanged.
  EXPECT_THROW(read.ReadXml(in.child("map")), std::invalid_argument);
  EXPECT_EQ(read, written);
  // Written in the map's order, " " comes before "<&>": it is read before the repeated key fails.
  Nested partly{{"<&>", {}}};
  EXPECT_THROW(partly.ReadXml(in.child("map")), std::invalid_argument);
  EXPECT_EQ(partly, (Nested{{" ", {}}, {"<&>", {}}}));
}

}  // namespace
}  // namespace dravok

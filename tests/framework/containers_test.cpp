/*
 * Checks maps that travel as parallel lists of keys and values, a dictionary with two keys, and a
 * container that holds aspects under the names of their types. They work in memory, so no engine
 * is started.
 */
#include <gtest/gtest.h>

#include "framework/containers/aspect_hooks.h"
#include "framework/containers/multi_key_dictionary.h"
#include "framework/containers/serialized_dict.h"

namespace dravok::tavik::common {
namespace {

struct Plain : container::Aspect {};
struct Starter : container::Aspect, structures::IStart {
  void OnStart() override { ++starts; }
  int starts = 0;
};

TEST(Containers, MapsGoThroughTheirLists) {
  SerializedInt2Int stored{{1, 10}, {2, 20}}, loaded;
  stored.OnBeforeSerialize();
  loaded.keys = stored.keys;
  loaded.values = stored.values;
  // Key 3 has no value beside it. The first load passes over it; the second throws because loading
  // adds to the map without clearing it.
  loaded.keys.push_back(3);
  loaded.OnAfterDeserialize();
  EXPECT_THROW(loaded.OnAfterDeserialize(), std::invalid_argument);
  EXPECT_EQ(loaded, stored);
  // A key already held fails there; the pairs before it stay.
  SerializedInt2Int partly{{1, 99}};
  partly.keys = {2, 1, 3};
  partly.values = {20, 10, 30};
  EXPECT_THROW(partly.OnAfterDeserialize(), std::invalid_argument);
  EXPECT_EQ(partly, (SerializedInt2Int{{1, 99}, {2, 20}}));

  MultiKeyDictionary<int, int, int> nested;
  nested[1][2] = 3;
  EXPECT_TRUE(nested.ContainsKey(1, 2) && !nested.ContainsKey(1, 3) && !nested.ContainsKey(2, 2));
}

TEST(Containers, AspectsGoByTheirTypesName) {
  container::Container box;
  box.AddAspect<Plain>();
  const auto starter = box.AddAspect<Starter>();
  EXPECT_EQ(box.GetAspect<Starter>("Starter"), starter);
  EXPECT_EQ(starter->Container().Get(), &box);
  EXPECT_THROW(box.AddAspect<Starter>(), std::invalid_argument);
  // There is an aspect under this name, but of another type: that throws instead of giving back
  // nothing.
  EXPECT_THROW(box.GetAspect<Starter>("Plain"), std::bad_cast);
  structures::StartExtensions::OnStart(box);
  EXPECT_TRUE(box.RemoveAspect<Starter>());
  EXPECT_FALSE(box.RemoveAspect<Starter>());
  // The removed aspect must not hear this second start, so its count stays at 1.
  structures::StartExtensions::OnStart(box);
  EXPECT_EQ(starter->starts, 1);
}

}  // namespace
}  // namespace dravok::tavik::common

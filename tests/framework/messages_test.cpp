/*
 * Checks the message bus: who is called, in what order, and what happens when observers join,
 * leave, vanish, throw or send again during a delivery. Each observer writes its letter into one
 * shared string, so a delivery reads as a word such as "abc". The last test follows the payloads
 * instead, which the bus reuses from one send to the next.
 */
#include <fmt/format.h>

#include "framework/framework_test.h"
#include "framework/messages/msg_manager.h"

namespace dravok {
namespace {

struct Ear : Component {
  Action reaction;
  void Hear(const MsgData&) { reaction(); }
};

class BusTest : public FrameworkTest {
 protected:
  Ear& MakeEar(
      char letter, Action then = [] {}) {
    Ear& ear = Root().AddChild("Ear").Add<Ear>();
    // The follow-up is copied into the reaction, because the parameter is gone when a message
    // arrives. The letter is written before it runs, so an observer that throws or sends again
    // still shows its place in the order.
    ear.reaction = [this, letter, then] {
      heard_ += letter;
      then();
    };
    return ear;
  }
  void Add(Ear& ear) { bus_.AddObserver(MSGInfo::NEWITEM, {&ear, &Ear::Hear}); }
  void Remove(Ear& ear) { bus_.RemoveObserver(MSGInfo::NEWITEM, {&ear, &Ear::Hear}); }
  std::string Send() {
    bus_.SendMessage(MSGInfo::NEWITEM);
    // Reading the letters also empties them, so each send is judged by itself.
    return std::exchange(heard_, "");
  }

  // The base class resets the singletons in its constructor, before this member is set, so the
  // reference is to the fresh bus.
  MsgManager& bus_ = *MsgManager::Instance();
  std::string heard_;
};

TEST_F(BusTest, CallsEachObserverOnceAndMovesTheLastIntoAGap) {
  Ear &a = MakeEar('a'), &b = MakeEar('b'), &c = MakeEar('c');
  // The second registration of a changes nothing. After a is removed, c takes its place at the
  // front, so the order becomes c, b and is no longer that of registration.
  for (Ear* ear : {&a, &b, &a, &c}) Add(*ear);
  EXPECT_EQ(Send(), "abc");
  Remove(a);
  EXPECT_EQ(Send(), "cb");
}

TEST_F(BusTest, ChangesDuringASendHoldFromTheNext) {
  Ear &leaving = MakeEar('l'), &joining = MakeEar('j');
  Add(MakeEar('a', [&] {
    Remove(leaving);
    Add(joining);
  }));
  Add(leaving);
  // The observer removed during this send is still called and the one added is not; both changes
  // show in the next send.
  EXPECT_EQ(Send(), "al");
  EXPECT_EQ(Send(), "aj");
}

TEST_F(BusTest, ANestedSendOfTheSameNameLetsTheOuterOneSeeWhatJoinsAfterIt) {
  struct Case {
    std::string_view name;
    bool join_after_nested;  // Otherwise while the nested send runs.
    std::string first;
    bool register_again = false;  // The nesting observer registers once more before it sends: that changes nothing.
  };
  // Each case has its own name, so the observers of an earlier case stay silent. In the first, the
  // outer send calls a, the nested one calls a and b, then j joins, and the outer goes on with b
  // and j: "aabbj". If j joins inside the nested send, neither delivery reaches it.
  for (const Case& test : {Case{MSGInfo::NEWITEM, true, "aabbj"}, Case{MSGInfo::NEWEVENT, false, "aabb"},
                           Case{MSGInfo::REFRESHEVENT, true, "aabbj", true}}) {
    int calls = 0;
    Ear& joining = MakeEar('j');
    const auto join = [&] { bus_.AddObserver(test.name, {&joining, &Ear::Hear}); };
    Ear* self = nullptr;
    Ear& nesting = MakeEar('a', [&] {
      ++calls;
      if (calls == 2 && !test.join_after_nested) join();
      // Without this guard the observer would answer its own message with another one endlessly.
      if (calls != 1) return;
      if (test.register_again) bus_.AddObserver(test.name, {self, &Ear::Hear});
      bus_.SendMessage(test.name);
      if (test.join_after_nested) join();
    });
    self = &nesting;
    for (Ear* ear : {&nesting, &MakeEar('b')}) bus_.AddObserver(test.name, {ear, &Ear::Hear});
    bus_.SendMessage(test.name);
    EXPECT_EQ(std::exchange(heard_, ""), test.first) << test.name;
    // No send is nested any more, as the call count is past 1, and all three are heard once.
    bus_.SendMessage(test.name);
    EXPECT_EQ(std::exchange(heard_, ""), "abj") << test.name;
  }
}

TEST_F(BusTest, PassesOverAnObserverThatIsGone) {
  Ear& victim = MakeEar('v');
  // The reaction runs again in the second send, when the node is gone; the handle is then empty,
  // where a plain reference would dangle.
  Add(MakeEar('a', [node = Handle(victim.node())] {
    if (node) node->Destroy();
  }));
  Add(victim);
  Add(MakeEar('b'));
  // The victim is destroyed earlier in this same delivery and must already be skipped, before the
  // frame ends. The send after the step covers the time when it no longer exists.
  EXPECT_EQ(Send(), "ab");
  Step();
  EXPECT_EQ(Send(), "ab");
}

TEST_F(BusTest, AFailingObserverEndsTheDeliveryAndTheNextSendReachesEveryone) {
  bool fail = true;
  Add(MakeEar('a', [&] {
    // Only the first call throws, so the later send can run to its end.
    if (std::exchange(fail, false)) throw std::runtime_error("broken observer");
  }));
  Add(MakeEar('b'));
  // Announces the fault to the fixture as an expected one.
  expected_faults_ = 1;
  EXPECT_EQ(Send(), "a");
  EXPECT_TRUE(Logged("broken observer"));
  // An observer added after the failed delivery is heard at once, so that delivery must not still
  // count as running.
  Add(MakeEar('c'));
  EXPECT_EQ(Send(), "abc");
}

TEST_F(BusTest, InitKeepsOnlyTheScenesStandingObservers) {
  Add(MakeEar('a'));
  bus_.AddStandingObserver(MSGInfo::NEWITEM, {&MakeEar('s'), &Ear::Hear});
  SetUpManager<MsgManager>();
  EXPECT_EQ(Send(), "s");
}

// A payload goes back to the queue with its integers, truth values, first text and object cleared; a send sets only the
// fields that it names, so the others are what the payload's last use left. One that nobody receives is not reused.
TEST_F(BusTest, ASendSetsItsOwnFieldsOfAPayloadThatOnlyADeliveryHandsBack) {
  // What earlier sends left in the queue.
  std::vector<std::unique_ptr<MsgData>> held;
  // Holding these payloads keeps them from going back, so the first send below starts with a fresh
  // one.
  for (int i = 0; i < 100; ++i) held.push_back(MsgData::Obtain());
  struct Reader : Object {
    std::string seen;
    void Read(const MsgData& msg) {
      seen += fmt::format("{} {} {} {} {};", static_cast<int>(msg.type), msg.arg1, msg.arg2, msg.msg1, msg.float1);
    }
  } reader;
  bus_.AddObserver(MSGInfo::REFRESHSIDE, {&reader, &Reader::Read});
  bus_.SendMessage(MSGInfo::REFRESHSIDE, 2.5f, eInfoType::good);
  bus_.SendMessage(MSGInfo::REFRESHSIDE, 203, 204, "灯塔", eInfoType::normal);
  bus_.SendMessage(MSGInfo::REFRESHSIDE, 7, eInfoType::error);
  // This send names no type, so the receiver reads 1, left by the error before it. The 2.5 of the
  // first send lasts through all four in the same way.
  bus_.SendMessage(MSGInfo::REFRESHSIDE);
  // Taking away what was never there does not register the name.
  bus_.RemoveObserver(MSGInfo::NEWEVENT, {&reader, &Reader::Read});
  // Nobody listens to this name, so its payload does not return. The next send takes a fresh one,
  // which is why the final entry is all zeros and the 9.5 never appears.
  bus_.SendMessage(MSGInfo::NEWEVENT, 9.5f, eInfoType::bigError);
  bus_.SendMessage(MSGInfo::REFRESHSIDE);
  bus_.SendMessage("", 1, eInfoType::normal);
  EXPECT_EQ(reader.seen, "2 0 0  2.5;0 203 204 灯塔 2.5;1 7 0  2.5;1 0 0  2.5;0 0 0  0;");
  EXPECT_TRUE(Logged("A notification name is required"));
}

}  // namespace
}  // namespace dravok

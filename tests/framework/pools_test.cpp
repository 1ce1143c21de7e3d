/*
 * Follows pieces through the object pools: spawned, recycled, parked under the host and handed out
 * again. Pieces record their own life, so a reused one can be told from a new one. Parked nodes
 * belong to the host while the pool belongs to a singleton, and several tests replace one without
 * the other.
 */
#include "engine/app/resources.h"
#include "engine/time/timed_work.h"
#include "framework/framework_test.h"
#include "framework/pools/pool_manager.h"

namespace dravok {
namespace {

// Each spawn adds a plus and each recycling a minus: "+-+" is a piece in its second life, "+" a
// new one.
struct Piece : Component, IPoolable {
  std::string history;
  void OnSpawn() override { history += "+"; }
  void OnRecycle() override { history += "-"; }
};

class PoolTest : public FrameworkTest {
 protected:
  PoolTest() {
    resources::RegisterTemplate("Piece", [](Node& node) { node.Add<Piece>(); });
    // Two pieces are to be made ahead of time; the blank second item must not upset the set-up.
    // Both templates are registered before the manager's set-up, which may spawn from them.
    resources::RegisterTemplate(PoolManager::InitPoolAB_NAME, [](Node& node) {
      node.Add<InitPool>().PoolItems = {{.path = "Piece", .num = 2, .PoolIndex = 6}, {}};
    });
    SetUpManager<PoolManager>();
  }

  // It parks three of a kind.
  GameObjectPool& pool_ = PoolManager::Instance()->UISideLabelPool;
};

TEST_F(PoolTest, ParksUpToItsLimitAndHandsTheLastOutFirst) {
  std::vector<Handle<Node>> pieces;
  for (int i = 0; i < 4; ++i) pieces.push_back(pool_.Spawn("Piece"));
  for (int i = 0; i < 4; ++i) EXPECT_EQ(pool_.Recycle(pieces[i]), i < 3);
  // The fourth piece was refused and is destroyed, which takes effect when the frame ends.
  Step();
  EXPECT_FALSE(pieces[3]);
  EXPECT_FALSE(pieces[2]->ActiveSelf());

  ASSERT_EQ(pool_.Spawn("Piece"), pieces[2]);
  EXPECT_TRUE(pieces[2]->ActiveInHierarchy());
  EXPECT_EQ(pieces[2]->Parent(), &Root());
  EXPECT_EQ(pieces[2]->Get<Piece>()->history, "+-+");
}

TEST_F(PoolTest, NothingOfAFormerLifeReachesTheNext) {
  const Handle<Node> piece = pool_.Spawn("Piece");
  CallAfter(piece->Get<Piece>(), 0.1f, [] { ADD_FAILURE() << "a call outlived the recycling"; });
  // The delayed call must be dropped here. The same node is back in use at once, so a check that
  // its owner still exists would not stop the call, and the wait runs past its due time.
  pool_.Recycle(piece);
  EXPECT_EQ(pool_.Spawn("Piece"), piece);
  Wait(0.2f);
}

TEST_F(PoolTest, WorksUnderASecondHostAndPrewarmsOnceAProcessWhenAsked) {
  EXPECT_EQ(host_->node().Find("PoolRoot/ItePool")->ChildCount(), 0);
  // Leaves a piece parked under the first host, which NewHost then destroys together with it.
  pool_.Recycle(pool_.Spawn("Piece"));
  NewHost();
  host_->InitPoolMode = InitPoolEnum::OnByPoolObj;
  SetUpManager<PoolManager>();
  // Prewarming is asked for now, but this is the second set-up of the same singletons, so nothing
  // is made.
  EXPECT_EQ(host_->node().Find("PoolRoot/ItePool")->ChildCount(), 0);
  const Handle<Node> piece = pool_.Spawn("Piece");
  EXPECT_TRUE(pool_.Recycle(piece));
  EXPECT_TRUE(piece->IsWithin(host_->node()));

  // Fresh singletons stand for a new process, and this time the two pieces appear.
  ResetSingletons();
  NewHost();
  host_->InitPoolMode = InitPoolEnum::OnByPoolObj;
  SetUpManager<PoolManager>();
  EXPECT_EQ(host_->node().Find("PoolRoot/ItePool")->ChildCount(), 2);
}

// A parked piece that went with its host is replaced by a new one; the piece under it waits for the next spawn. One
// destroyed in this frame still exists until the frame ends, and is parked.
TEST_F(PoolTest, ASpawnTriesOneParkedPiece) {
  const Handle<Node> kept = pool_.Spawn("Piece"), lost = pool_.Spawn("Piece");
  pool_.Recycle(kept);
  // The lost piece is parked last and so lies on top, where the next spawn looks first.
  lost->Destroy();
  EXPECT_TRUE(pool_.Recycle(lost));
  Step();
  const Handle<Node> fresh = pool_.Spawn("Piece");
  EXPECT_NE(fresh, kept);
  EXPECT_EQ(fresh->Get<Piece>()->history, "+");
  EXPECT_EQ(pool_.Spawn("Piece"), kept);
}

TEST(ClassPoolTest, KeepsNoMoreThanItsLimit) {
  ClassPool<Piece> pool(1);
  const auto first = pool.Spawn(), second = pool.Spawn();
  EXPECT_FALSE(pool.Recycle(nullptr));
  EXPECT_TRUE(pool.Recycle(first));
  // The single place is taken, so the second object is turned away and the next spawn returns the
  // first.
  EXPECT_FALSE(pool.Recycle(second));
  EXPECT_EQ(pool.Spawn()->history, "+-+");
}

}  // namespace
}  // namespace dravok

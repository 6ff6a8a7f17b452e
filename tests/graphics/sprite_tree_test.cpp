// The sprite tree: attaching, Z order, moves, drawing, queued removal and circle collisions.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "engine/graphics/jwlSpriteTree.h"

namespace {

class TLogSprite : public TSprite {
 public:
  TLogSprite(TSprite* parent, std::string name, std::vector<std::string>& log)
      : TSprite(parent), Name(std::move(name)), Log(log) {}
  ~TLogSprite() override { Log.push_back("free " + Name); }

  void doMove(float) override { Log.push_back("move " + Name); }
  void doDraw() override { Log.push_back("draw " + Name); }
  void DoCollision(TSprite* other) override {
    Log.push_back("hit " + Name + " by " + static_cast<TLogSprite*>(other)->Name);
  }

  std::string Name;
  std::vector<std::string>& Log;
};

class SpriteTree : public ::testing::Test {
 protected:
  // Create builds the sprite and attaches it to the parent; the engine itself serves as the
  // top-level parent.
  TLogSprite* Make(TSprite* parent, const std::string& name) { return TSprite::Create<TLogSprite>(parent, name, Log); }

  std::vector<std::string> Log;
  // Declared after Log, so the engine is destroyed first and its sprites' destructors log into a
  // live vector.
  TSpriteEngine Engine;
};

}  // namespace

TEST_F(SpriteTree, CreatedSpriteJoinsItsParentAndTheEngine) {
  TLogSprite* a = Make(&Engine, "a");
  TLogSprite* b = Make(a, "b");
  EXPECT_EQ(a->Engine(), &Engine);
  EXPECT_EQ(b->Engine(), &Engine);
  EXPECT_EQ(b->Parent(), a);
  // FAllCount counts sprites at every depth, here a and its child b.
  EXPECT_EQ(Engine.FAllCount, 2);
  EXPECT_EQ(a->ChildCount(), 1);
  EXPECT_EQ(a->DrawList(), (std::vector<TSprite*>{b}));
  EXPECT_EQ(b->FZ, 1);
  EXPECT_EQ(b->FPatternIndex, -1);
  EXPECT_TRUE(b->FMoved);
  EXPECT_EQ(Engine.FVisibleWidth, 800);
  EXPECT_EQ(Engine.FZCounter, 3);
  // Index 9 is the last group the engine returns.
  EXPECT_NE(Engine.GetGroup(9), nullptr);
  EXPECT_EQ(Engine.GetGroup(10), nullptr);
}

TEST_F(SpriteTree, DrawListStaysOrderedByZ) {
  TLogSprite* a = Make(&Engine, "a");
  TLogSprite* b = Make(&Engine, "b");
  TLogSprite* c = Make(&Engine, "c");
  a->SetZ(5);
  c->SetZ(0);
  // A new sprite of Z 1 goes before the first of equal Z.
  TLogSprite* d = Make(&Engine, "d");
  // After SetZ, a is 5, b is 1 and c is 0; the new d of Z 1 goes before b, which also has Z 1.
  EXPECT_EQ(Engine.DrawList(), (std::vector<TSprite*>{c, d, b, a}));
  Engine.Draw();
  EXPECT_EQ(Log, (std::vector<std::string>{"draw c", "draw d", "draw b", "draw a"}));
  b->SetZ(9);
  EXPECT_EQ(Engine.DrawList().back(), b);
  // SetZ re-sorts at once, and the unchanged size shows the sprite was moved rather than added
  // again.
  EXPECT_EQ(Engine.DrawList().size(), 4u);
}

TEST_F(SpriteTree, InvisibleSpriteHidesItsSubtree) {
  TLogSprite* a = Make(&Engine, "a");
  Make(a, "a1");
  Make(&Engine, "b");
  a->SetVisible(false);
  Engine.Draw();
  // Hiding a also skips its child a1.
  EXPECT_EQ(Log, (std::vector<std::string>{"draw b"}));
}

TEST_F(SpriteTree, MoveVisitsTheSpriteThenItsLivingMovingChildrenInOrder) {
  TLogSprite* a = Make(&Engine, "a");
  Make(a, "a1");
  TLogSprite* a2 = Make(a, "a2");
  Make(a2, "a2x");
  TLogSprite* b = Make(&Engine, "b");
  Make(b, "b1");
  TLogSprite* c = Make(&Engine, "c");
  b->FMoved = false;
  c->FMorto = true;
  Engine.Move(0.016f);
  // b has FMoved cleared, so b and its child are skipped, and c is skipped as dead. The walk
  // visits a parent before its children, depth first.
  EXPECT_EQ(Log, (std::vector<std::string>{"move a", "move a1", "move a2", "move a2x"}));
}

TEST_F(SpriteTree, DeadQueuesAndTheEngineFreesLastQueuedFirst) {
  TLogSprite* a = Make(&Engine, "a");
  TLogSprite* b = Make(&Engine, "b");
  TLogSprite* keeper = Make(&Engine, "keeper");
  keeper->FImortal = true;
  keeper->Dead();
  a->Dead();
  b->Dead();
  b->Dead();  // queued once
  EXPECT_TRUE(a->FMorto);
  EXPECT_FALSE(a->FMoved);
  EXPECT_FALSE(keeper->FMorto);
  EXPECT_TRUE(Log.empty());
  Engine.Dead();
  // Dead only queues: FImortal makes keeper ignore it, a second Dead on b adds nothing, and
  // Engine.Dead frees the queue last in, first out.
  EXPECT_EQ(Log, (std::vector<std::string>{"free b", "free a"}));
  EXPECT_EQ(Engine.FAllCount, 1);
  EXPECT_EQ(Engine.ChildCount(), 1);
  EXPECT_EQ(Engine.DrawList(), (std::vector<TSprite*>{keeper}));
}

TEST_F(SpriteTree, FreeingAParentFreesQueuedDescendantsOnce) {
  for (bool childFirst : {true, false}) {
    SCOPED_TRACE(childFirst);
    Log.clear();
    TLogSprite* parent = Make(&Engine, "parent");
    TLogSprite* child = Make(parent, "child");
    Make(child, "grandchild");
    if (childFirst) child->Dead();
    parent->Dead();
    if (!childFirst) child->Dead();
    Engine.Dead();
    EXPECT_EQ(Engine.FAllCount, 0);
    EXPECT_EQ(Engine.ChildCount(), 0);
    // Whichever of parent and child is queued first, child and grandchild are each freed exactly
    // once.
    EXPECT_EQ(std::count(Log.begin(), Log.end(), "free child"), 1);
    EXPECT_EQ(std::count(Log.begin(), Log.end(), "free grandchild"), 1);
  }
}

TEST_F(SpriteTree, KillAllThenDeadEmptiesTheEngine) {
  Make(Make(&Engine, "a"), "a1");
  Make(&Engine, "b");
  Engine.KillAll();
  Engine.Dead();
  EXPECT_EQ(Engine.FAllCount, 0);
  EXPECT_EQ(Engine.ChildCount(), 0);
  // KillAll queues the child a1 as well, so three sprites are freed.
  EXPECT_EQ(Log.size(), 3u);
}

TEST_F(SpriteTree, CircleCollisionCallsBothSidesOnlyWhenTheyOverlap) {
  TLogSprite* a = Make(&Engine, "a");
  TLogSprite* b = Make(&Engine, "b");
  for (TLogSprite* s : {a, b}) {
    s->FCollisioned = true;
    s->FCollideRadius = 5;
  }
  a->FCollidePos = {0, 0};
  struct TCase {
    TVector2i Position;
    bool Hits;
  } cases[] = {{{6, 8}, false}, {{9, 0}, true}, {{10, 0}, false}, {{0, -3}, true}};
  for (const TCase& c : cases) {
    Log.clear();
    b->FCollidePos = c.Position;
    a->Collision(b);
    // A hit calls DoCollision on both sprites, giving two log lines.
    EXPECT_EQ(Log.size(), c.Hits ? 2u : 0u) << c.Position.X << ", " << c.Position.Y;
  }
  b->FCollidePos = {1, 1};
  b->Dead();  // queued for freeing: no more collisions
  Log.clear();
  a->Collision(b);
  EXPECT_TRUE(Log.empty());
}

TEST(SpriteTreeEngine, FreeingTheEngineFreesEverythingStillQueued) {
  std::vector<std::string> log;
  {
    TSpriteEngine engine;
    TLogSprite* a = TSprite::Create<TLogSprite>(&engine, "a", log);
    TSprite::Create<TLogSprite>(a, "a1", log);
    a->Dead();
  }
  // The log line comes from the derived destructor, which runs before the base frees the children.
  EXPECT_EQ(log, (std::vector<std::string>{"free a", "free a1"}));
}

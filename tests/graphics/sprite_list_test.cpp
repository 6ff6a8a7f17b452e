// The layer-sorted sprite list: draw order by layer, stable order within a layer, soft removal, IDs.
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <utility>
#include <vector>

#include "engine/graphics/bslSpriteEngine.h"

namespace {

// Records every call in a shared log; its update and free behaviour is set by the test.
class TProbeSprite : public bslCSprite2D {
 public:
  TProbeSprite(bslCSEngine2D* list, int32_t id, std::string name, std::vector<std::string>& log)
      : bslCSprite2D(list, id), Name(std::move(name)), Log(log) {}

  void OnProc() override {
    Log.push_back("proc " + Name);
    // The hook lets a test act inside the update pass, for example to kill the sprite or add
    // another one.
    if (Proc) Proc(*this);
  }
  void OnDraw() override { Log.push_back("draw " + Name); }
  void OnFree() override { Log.push_back("free " + Name); }

  std::string Name;
  // Held by reference, so the vector must outlive every probe; OnFree entries show when the list
  // frees each sprite.
  std::vector<std::string>& Log;
  std::function<void(TProbeSprite&)> Proc;
};

class SpriteList : public ::testing::Test {
 protected:
  // The board's way: reserve an index, build the sprite on it, store it, then give it a layer.
  TProbeSprite* Add(const std::string& name, int32_t layer) {
    const int32_t index = List.AddSprite();
    // The sprite is built with its reserved index as its ID, which ExpectIDsAreIndices then checks
    // after each pass.
    List.SetSprite(index, std::make_unique<TProbeSprite>(&List, index, name, Log));
    auto* sprite = static_cast<TProbeSprite*>(List.GetSprite(index));
    sprite->Layer = layer;
    return sprite;
  }

  std::vector<std::string> Order() const {
    std::vector<std::string> names;
    // Reads storage order, which the first test shows is also draw order.
    for (int32_t i = 0; i < List.FCount; ++i) names.push_back(static_cast<TProbeSprite*>(List.GetSprite(i))->Name);
    return names;
  }

  void ExpectIDsAreIndices() const {
    for (int32_t i = 0; i < List.FCount; ++i) EXPECT_EQ(List.GetSprite(i)->ID, i);
  }

  std::vector<std::string> Log;
  // Declared after Log, so it is destroyed first and the sprites it frees still log into a live
  // vector.
  bslCSEngine2D List;
};

}  // namespace

TEST_F(SpriteList, UpdatePassRestoresLayerOrderKeepingCreationOrderWithinALayer) {
  Add("a0", 0);
  Add("b2", 2);
  Add("c1", 1);
  Add("d0", 0);
  Add("e2", 2);
  Add("f1", 1);
  Add("g0", 0);
  List.Proc();
  // The pass sorts by layer and keeps creation order within a layer: a0, d0 and g0 stay in the
  // order they were added.
  EXPECT_EQ(Order(), (std::vector<std::string>{"a0", "d0", "g0", "c1", "f1", "b2", "e2"}));
  ExpectIDsAreIndices();
  Log.clear();
  List.Draw();
  EXPECT_EQ(Log,
            (std::vector<std::string>{"draw a0", "draw d0", "draw g0", "draw c1", "draw f1", "draw b2", "draw e2"}));
}

TEST_F(SpriteList, HigherLayerAddedLastStaysLastAndLowerLayerMovesBeforeIt) {
  Add("a", 0);
  Add("b", 0);
  Add("top", 2);
  List.Proc();
  EXPECT_EQ(Order(), (std::vector<std::string>{"a", "b", "top"}));
  Add("c", 0);
  // Adding appends at the end whatever the layer; the order is only restored by Proc.
  EXPECT_EQ(Order().back(), "c");  // not moved until the next update pass
  List.Proc();
  EXPECT_EQ(Order(), (std::vector<std::string>{"a", "b", "c", "top"}));
  ExpectIDsAreIndices();
}

TEST_F(SpriteList, SpriteKillingItselfIsRemovedInThatPassAndTheNextOneStillRuns) {
  Add("a", 0);
  Add("b", 0)->Proc = [](TProbeSprite& self) { self.Kill = true; };
  Add("c", 0);
  List.Proc();
  // b is freed right after its own OnProc and before c runs, and c is still reached although later
  // indices shift down by one.
  EXPECT_EQ(Log, (std::vector<std::string>{"proc a", "proc b", "free b", "proc c"}));
  EXPECT_EQ(Order(), (std::vector<std::string>{"a", "c"}));
  ExpectIDsAreIndices();
}

TEST_F(SpriteList, SpritesMarkedBeforeThePassAreRemovedInItAndDrawPassRemovesToo) {
  Add("a", 0)->Kill = true;
  Add("b", 0);
  Add("c", 0)->Kill = true;
  List.Proc();
  EXPECT_EQ(Order(), (std::vector<std::string>{"b"}));
  Add("d", 0)->Kill = true;
  Log.clear();
  List.Draw();
  // A sprite marked before Draw is drawn in that pass and freed after it.
  EXPECT_EQ(Log, (std::vector<std::string>{"draw b", "draw d", "free d"}));
  EXPECT_EQ(List.FCount, 1);
}

TEST_F(SpriteList, SpriteAddedDuringUpdateIsUpdatedInTheSamePassAndSortedAtItsEnd) {
  bool spawned = false;
  Add("a", 1)->Proc = [this, &spawned](TProbeSprite&) {
    if (!std::exchange(spawned, true)) Add("spawned", 0);
  };
  Add("b", 1);
  List.Proc();
  // The sprite spawned during a's update is appended and updated later in the same pass, after b,
  // then sorted to the front by its layer 0.
  EXPECT_EQ(Log, (std::vector<std::string>{"proc a", "proc b", "proc spawned"}));
  EXPECT_EQ(Order(), (std::vector<std::string>{"spawned", "a", "b"}));
  ExpectIDsAreIndices();
}

TEST_F(SpriteList, DelSpriteMovesLaterSpritesDownAndIgnoresBadIDs) {
  for (const char* name : {"a", "b", "c", "d"}) Add(name, 0);
  // -1, 4 (equal to FCount) and 100 are outside 0..FCount-1, so nothing is freed.
  for (int32_t bad : {-1, 4, 100}) List.DelSprite(bad);
  EXPECT_EQ(List.FCount, 4);
  EXPECT_TRUE(Log.empty());
  List.DelSprite(1);
  EXPECT_EQ(Log, (std::vector<std::string>{"free b"}));
  EXPECT_EQ(Order(), (std::vector<std::string>{"a", "c", "d"}));
  ExpectIDsAreIndices();
  bslCSEngine2D empty;
  empty.DelSprite(0);
  EXPECT_EQ(empty.FCount, 0);
}

TEST_F(SpriteList, GrowsInLargeStepsAndFreesEverythingOnClear) {
  // More than kGrowth sprites, with layers 0, 1 and 2 in turn. A null argument still yields a
  // stored sprite, since the layer check below reads each one.
  for (int i = 0; i < bslCSEngine2D::kGrowth + 3; ++i) List.AddSprite(nullptr, i % 3);
  EXPECT_EQ(List.FCount, bslCSEngine2D::kGrowth + 3);
  List.Proc();
  for (int32_t i = 1; i < List.FCount; ++i) ASSERT_LE(List.GetSprite(i - 1)->Layer, List.GetSprite(i)->Layer);
  ExpectIDsAreIndices();
  List.ClearAll();
  EXPECT_EQ(List.FCount, 0);
  // After ClearAll, out-of-range access returns null.
  EXPECT_EQ(List.GetSprite(0), nullptr);
}

TEST_F(SpriteList, AddingAnExistingSpriteSetsItsIDManagerAndLayer) {
  bslCSEngine2D other;
  Add("first", 0);
  auto sprite = std::make_unique<TProbeSprite>(&other, 42, "moved", Log);
  sprite->X = 50;  // OnInit resets the position
  bslCSprite2D* stored = List.AddSprite(std::move(sprite), 3);
  EXPECT_EQ(stored->ID, 1);
  EXPECT_EQ(stored->Manager, &List);
  EXPECT_EQ(stored->Layer, 3);
  // Adding an owned sprite rehomes it: its ID becomes the next index (1), Manager becomes this
  // list and its layer is the one given. OnInit resets the position to 0, alpha to 255 and the
  // effects to blending.
  EXPECT_EQ(stored->X, 0);
  EXPECT_EQ(stored->Alpha, 255);
  EXPECT_EQ(stored->FxFlags, FX_BLEND);
}

TEST_F(SpriteList, FreeingTheListFreesEverySprite) {
  {
    bslCSEngine2D list;
    for (const char* name : {"x", "y"}) {
      const int32_t index = list.AddSprite();
      list.SetSprite(index, std::make_unique<TProbeSprite>(&list, index, name, Log));
    }
  }
  // The list's destructor frees its sprites in index order.
  EXPECT_EQ(Log, (std::vector<std::string>{"free x", "free y"}));
}

// The sprite animation reference: its record resolves through the engine's animation set and image
// list, starts over, advances by the animation's frame times, and resolves late when the set came late.
#include "engine/graphics/jwlImageList.h"
#include "engine/graphics/jwlStream.h"
#include "engine/gui/jwlGuiAnimation.h"
#include "gui_fixture.h"

namespace {

// A control whose record is the animation reference alone.
class TSpriteBox : public TJWLControl {
 public:
  static const TJWLControlClass Class;
  explicit TSpriteBox(TJWLGuiEngine& engine) : TJWLControl(engine), FSprite(engine) {}
  const TJWLControlClass& ClassInfo() const override { return Class; }
  TJWLGuiAnimation& SpriteAnimation() { return FSprite; }
  const TJWLGuiAnimation& SpriteAnimation() const { return FSprite; }

 private:
  TJWLGuiAnimation FSprite;
};

const TJWLControlClass TSpriteBox::Class = {"TSpriteBox", &TJWLControl::Class, &JWLCreateControl<TSpriteBox>,
                                            JWLGuiAnimationProperties<TSpriteBox>};

class GuiSpriteAnimation : public TGuiTest {
 protected:
  GuiSpriteAnimation() {
    // Another animation comes first, so finding by name is what picks "Spin".
    SaveAnimation("other", "Other", "tiles", {{"a", 1, 0}});
    SaveAnimation("spin", "Spin", "tiles", {{"a", 0.1f, 3}, {"b", 0.1f, 7}});
    Images.Add("decoy");
    Tiles = &Images.Add("tiles");
  }
  ~GuiSpriteAnimation() override {
    Engine.SetAnimations(nullptr);
    Engine.SetImages(nullptr);
  }
  void SaveAnimation(const std::string& file, const std::string& name, const std::string& image,
                     std::initializer_list<TJWLAnimationFrame> frames) {
    TJWLAnimation animation;
    animation.Name = name;
    animation.ImageName = image;
    for (const TJWLAnimationFrame& frame : frames) animation.AddFrame(frame);
    animation.SaveToFile(Folder.Path(file + ".jwlani"));
    Set.LoadAnimation(Folder.Path(file + ".jwlani"));
  }
  // The box's record, written with the name and read into a fresh box.
  std::unique_ptr<TSpriteBox> ReadBack(const std::string& name) {
    TSpriteBox written(Engine);
    written.SpriteAnimation().SetAnimationName(name);
    TJWLWriter writer;
    written.SaveToStream(writer);
    const std::vector<uint8_t> bytes = writer.TakeBytes();
    auto read = std::make_unique<TSpriteBox>(Engine);
    TJWLReader reader(bytes);
    read->LoadFromStream(reader);
    EXPECT_TRUE(reader.AtEnd());
    return read;
  }

  TTempDir Folder;
  TJWLAnimationSet Set;
  TJWLImageList Images;
  TJWLImage* Tiles = nullptr;
};

TEST_F(GuiSpriteAnimation, TheRecordResolvesTheNamedAnimationAndItsImageAndAdvancesFrames) {
  Engine.SetAnimations(&Set);
  Engine.SetImages(&Images);
  auto box = ReadBack("SPIN");
  TJWLGuiAnimation& sprite = box->SpriteAnimation();
  EXPECT_EQ(sprite.AnimationName(), "SPIN");
  ASSERT_EQ(sprite.Resolved(), Set.Find("Spin"));
  EXPECT_EQ(sprite.ImageName(), "tiles");
  EXPECT_EQ(sprite.Image(), Tiles);
  const struct {
    float Step;
    int32_t Index, Pattern;
    bool Active;
  } frames[] = {
      {0, 0, 3, true},      // reset on reading
      {0.05f, 0, 3, true},
      {0.1f, 1, 7, true},   // past the first frame's 0.1 s
      {0.05f, 1, 7, true},
      {0.2f, 1, 7, false},  // not looped: stops on the last frame
  };
  for (const auto& f : frames) {
    sprite.Update(f.Step);
    EXPECT_EQ(sprite.State().Index, f.Index);
    EXPECT_EQ(sprite.State().Pattern, f.Pattern);
    EXPECT_EQ(sprite.State().Active, f.Active);
  }
  sprite.Reset();
  EXPECT_TRUE(sprite.State().Active);
  EXPECT_EQ(sprite.State().Pattern, 3);
}

TEST_F(GuiSpriteAnimation, AnUnknownOrEarlyNameResolvesNothingUntilDrawnWithTheSetInPlace) {
  Engine.SetAnimations(&Set);
  Engine.SetImages(&Images);
  auto unknown = ReadBack("Missing");
  EXPECT_EQ(unknown->SpriteAnimation().Resolved(), nullptr);
  EXPECT_EQ(unknown->SpriteAnimation().State().Pattern, -1);
  unknown->SpriteAnimation().Update(1);  // nothing to advance
  unknown->SpriteAnimation().Draw(0, 0, 1, 0);
  EXPECT_EQ(unknown->SpriteAnimation().Image(), nullptr);

  Engine.SetAnimations(nullptr);  // read before the game handed over its set
  auto early = ReadBack("Spin");
  EXPECT_EQ(early->SpriteAnimation().Resolved(), nullptr);
  Engine.SetAnimations(&Set);
  early->SpriteAnimation().Draw(0, 0, 2, 45);
  EXPECT_EQ(early->SpriteAnimation().Resolved(), Set.Find("Spin"));
  EXPECT_EQ(early->SpriteAnimation().Image(), Tiles);
  EXPECT_EQ(early->SpriteAnimation().State().Pattern, 3);
}

}  // namespace

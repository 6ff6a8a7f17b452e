// Value types: colour byte orders, half-open rectangles, matrices, the streamed wrappers and arrays.
#include "engine/graphics/jwlClasses.h"
#include "engine/graphics/jwlMath.h"
#include "engine/graphics/jwlTypes.h"

#include <gtest/gtest.h>

namespace {

// ColorToRGB puts red in the high byte, while a Color4f built from a 24-bit value reads red from
// the low byte. rgba and the Get?Value helpers also keep red in the lowest byte and alpha in the
// highest.
TEST(Colors, TwentyFourBitFormsUseOppositeByteOrders) {
  EXPECT_EQ(ColorToRGB(Color4f(1.0f, 0.5f, 0.0f, 1.0f)), 0xFF7F00u);  // 0.5 x 255 truncates to 127
  // 0x0000FF puts its one set byte lowest, and the constructor reads that byte as red, so this is
  // the reverse of ColorToRGB's order.
  EXPECT_TRUE(SameColor(Color4f(0x0000FFu, 1.0f), clrRed));
  EXPECT_EQ(ColorToRGB(clrRed), 0xFF0000u);
  // The bytes from lowest to highest are FF (red), 7F (green), 00 (blue) and FF (alpha).
  EXPECT_EQ(ColorToRGBA(Color4f(1.0f, 0.5f, 0.0f, 1.0f)), 0xFF007FFFu);
  EXPECT_EQ(rgba(1, 2, 3, 4), 0x04030201u);
  EXPECT_EQ(GetRValue(0x04030201u), 1);
  EXPECT_EQ(GetGValue(0x04030201u), 2);
  EXPECT_EQ(GetBValue(0x04030201u), 3);
  EXPECT_EQ(GetAValue(0x04030201u), 4);
  // Out-of-range channels saturate instead of spilling into the neighbouring byte.
  EXPECT_EQ(ColorToRGB(Color4f(2.0f, -1.0f, 0.0f, 1.0f)), 0xFF0000u);
}

// Rectf takes left, top, right, bottom; the Bounds forms take a corner plus a width and height.
TEST(Rects, ConstructorsTakeTopLeftFirstButStoreLeftRightTopBottom) {
  const TRectf r = Rectf(1, 2, 3, 4);
  EXPECT_EQ(r.Left, 1);
  EXPECT_EQ(r.Right, 3);
  EXPECT_EQ(r.Top, 2);
  EXPECT_EQ(r.Bottom, 4);
  // The right edge is 10 + 5 = 15 and the bottom edge is 20 + 6 = 26.
  const TRecti b = Boundsi(10, 20, 5, 6);
  EXPECT_EQ(b.Right, 15);
  EXPECT_EQ(b.Bottom, 26);
  EXPECT_EQ(BoundsF(1, 2, 3, 4).Right, 4);
}

// The left and top edges count as inside, and the right and bottom edges as outside.
TEST(Rects, PointInRectIsHalfOpen) {
  struct TCase {
    float X, Y;
    bool Inside;
  };
  const TRectf rect = Rectf(0, 0, 10, 10);
  for (const TCase& c : {TCase{0, 0, true}, TCase{9.99f, 9.99f, true}, TCase{10, 5, false}, TCase{5, 10, false},
                         TCase{-0.01f, 5, false}}) {
    EXPECT_EQ(PointInRect(Vector2f(c.X, c.Y), rect), c.Inside) << c.X << "," << c.Y;
    // This overload takes the rectangle first; each case must give the same answer as the vector
    // form.
    EXPECT_EQ(PointInRect(rect, c.X, c.Y), c.Inside) << c.X << "," << c.Y;
  }
  // The integer overload takes the coordinates first and follows the same half-open rule.
  EXPECT_TRUE(PointInRect(0, 0, Recti(0, 0, 10, 10)));
  EXPECT_FALSE(PointInRect(10, 0, Recti(0, 0, 10, 10)));
}

// A rectangle contains itself, but one reaching one unit past Right does not. Rectangles that only
// share an edge do not overlap.
TEST(Rects, ContainmentAndOverlapTreatSharedEdges) {
  const TRectf outer = Rectf(0, 0, 10, 10);
  EXPECT_TRUE(RectInRect(outer, outer));
  EXPECT_FALSE(RectInRect(Rectf(1, 1, 11, 5), outer));
  EXPECT_TRUE(OverlapRect(Rectf(9, 9, 20, 20), outer));
  EXPECT_FALSE(OverlapRect(Rectf(10, 0, 20, 10), outer));  // touching edges do not overlap
}

// Matrix_RotationZ takes degrees, and points are row vectors multiplied on the left, so (1, 0, 0)
// turns to (0, 1, 0).
TEST(Matrices, RotationZFollowsRowVectorConvention) {
  const TMatrix m = Matrix_RotationZ(90);
  const TVector3f p = Matrix_Transform(Vector3f(1, 0, 0), m);
  EXPECT_NEAR(p.X, 0, 1e-6);
  EXPECT_NEAR(p.Y, 1, 1e-6);  // row 0 is (cos, sin, 0, 0)
  // Multiply(m, translation) rotates first and then moves. So (1, 2, 3) turns to (-2, 1, 3), and
  // adding (5, 6, 7) gives (3, 7, 10).
  const TMatrix moved = Matrix_Multiply(m, Matrix_Translation(Vector3f(5, 6, 7)));
  const TVector3f q = Matrix_Transform(Vector3f(1, 2, 3), moved);
  EXPECT_NEAR(q.X, 3, 1e-5);
  EXPECT_NEAR(q.Y, 7, 1e-5);
  EXPECT_NEAR(q.Z, 10, 1e-5);
  // TransformInv undoes both steps and brings (3, 7, 10) back to (1, 2, 3).
  const TVector3f back = Matrix_TransformInv(q, moved);
  EXPECT_NEAR(back.X, 1, 1e-5);
  EXPECT_NEAR(back.Y, 2, 1e-5);
  EXPECT_NEAR(back.Z, 3, 1e-5);
}

TEST(Matrices, OrthographicMapsTheBoxCornersToUnitCube) {
  // Bottom is 768 and top is 0, so screen y grows downward: y 0 maps to +1 and y 768 maps to -1.
  const TMatrix m = Matrix_LoadOrthographic(0, 1024, 768, 0, -1, 1);
  const TVector3f topLeft = Matrix_Transform(Vector3f(0, 0, 0), m);
  const TVector3f bottomRight = Matrix_Transform(Vector3f(1024, 768, 0), m);
  EXPECT_NEAR(topLeft.X, -1, 1e-6);
  EXPECT_NEAR(topLeft.Y, 1, 1e-6);
  EXPECT_NEAR(bottomRight.X, 1, 1e-6);
  EXPECT_NEAR(bottomRight.Y, -1, 1e-6);
}

TEST(Vectors, NormalizeAndCross) {
  // The vector (3, 4, 12) has magnitude 13 before normalising.
  EXPECT_FLOAT_EQ(Magnitude(Normalize(Vector3f(3, 4, 12))), 1.0f);
  EXPECT_FLOAT_EQ(Magnitude(Normalize(Vector2f(0, 0))), 0.0f);  // zero stays zero, no NaN
  const TVector3f z = VectorCross(Vector3f_AxisX, Vector3f(0, 1, 0));
  EXPECT_EQ(z.Z, 1);
  EXPECT_EQ(GreatestCommonDivisior(1024, 768), 256);
  // A negative argument still gives a positive divisor.
  EXPECT_EQ(GreatestCommonDivisior(-12, 18), 6);
}

// The stream order is left, top, right, bottom, which differs from the field order Left, Right,
// Top, Bottom.
TEST(StreamedWrappers, RectiStreamsLeftTopRightBottomAndRoundTrips) {
  TJWLRecti rect;
  rect.Rect = Recti(1, 2, 3, 4);
  TJWLWriter writer;
  rect.SaveToStream(writer);
  TJWLReader order(writer.Bytes());
  EXPECT_EQ(order.ReadInteger(), 1);  // left
  EXPECT_EQ(order.ReadInteger(), 2);  // top
  EXPECT_EQ(order.ReadInteger(), 3);  // right
  EXPECT_EQ(order.ReadInteger(), 4);  // bottom

  TJWLRecti loaded;
  TJWLReader reader(writer.Bytes());
  loaded.LoadFromStream(reader);
  EXPECT_EQ(loaded.Rect.Left, 1);
  EXPECT_EQ(loaded.Rect.Top, 2);
  EXPECT_EQ(loaded.Rect.Right, 3);
  EXPECT_EQ(loaded.Rect.Bottom, 4);
  // Width is Right - Left = 3 - 1 = 2.
  EXPECT_EQ(loaded.Width(), 2);
  // Loading reads exactly the 16 bytes written.
  EXPECT_TRUE(reader.AtEnd());
}

// SetColor and GetColor use the low-byte-red order, and GetColorRGB uses the high-byte-red order.
// The stream keeps four floats, so 0.1 to 0.4 survive a round trip.
TEST(StreamedWrappers, ColorKeepsFloatsAndConvertsBothByteOrders) {
  TJWLColor color;
  color.SetColor(0x0000FF);
  EXPECT_EQ(color.GetColorRGB(), 0xFF0000u);
  EXPECT_EQ(color.GetColor(), 0x0000FFu);
  color.Color = Color4f(0.1f, 0.2f, 0.3f, 0.4f);
  TJWLWriter writer;
  color.SaveToStream(writer);
  ASSERT_EQ(writer.Size(), 16u);
  TJWLColor loaded;
  TJWLReader reader(writer.Bytes());
  loaded.LoadFromStream(reader);
  EXPECT_TRUE(SameColor(loaded.Color, color.Color));
}

// A list of Integers, to exercise the list header.
class TIntList : public TJWLList {
 public:
  std::vector<int32_t> Items;
  size_t ItemCount() const override { return Items.size(); }

 protected:
  // Each item is one 4-byte Integer, matching SaveList's writes.
  size_t MinItemSize() const override { return 4; }
  void LoadList(TJWLReader& reader, size_t count) override {
    // The vector is sized to the header's count before each item is read in order.
    Items.resize(count);
    for (int32_t& item : Items) item = reader.ReadInteger();
  }
  void SaveList(TJWLWriter& writer) const override {
    for (const int32_t item : Items) writer.WriteInteger(item);
  }
};

TEST(StreamedLists, HeaderRoundTripsAndRejectsBadIdentVersionAndCount) {
  TIntList list;
  list.Items = {7, -8, 9};
  TJWLWriter writer;
  list.SaveToStream(writer);
  std::vector<uint8_t> bytes = writer.Bytes();
  // The layout is a 7-byte ident, a 4-byte version at offset 7, a 4-byte count at offset 11, and
  // then 3 x 4 bytes of items.
  ASSERT_EQ(bytes.size(), 7u + 4 + 4 + 12);
  TIntList loaded;
  TJWLReader reader(bytes);
  loaded.LoadFromStream(reader);
  EXPECT_EQ(loaded.Items, list.Items);

  // This returns the EJWLError message, or "no error" when loading succeeds.
  const auto errorOf = [](std::vector<uint8_t> data) -> std::string {
    TIntList target;
    TJWLReader r(data);
    try {
      target.LoadFromStream(r);
    } catch (const EJWLError& e) {
      return e.what();
    }
    return "no error";
  };
  std::vector<uint8_t> badIdent = bytes;
  badIdent[0] = 'X';
  EXPECT_EQ(errorOf(badIdent), "Not a valid Jewel list.");
  std::vector<uint8_t> badVersion = bytes;
  badVersion[7] = 2;
  EXPECT_EQ(errorOf(badVersion), "List version missmatch [File: 2 Code: 1].");
  std::vector<uint8_t> hugeCount = bytes;
  // Bytes 11 to 14 become 0x7FFFFFFF, little-endian. The stream holds far fewer item bytes than
  // that count needs, so loading fails with a read error.
  hugeCount[11] = 0xFF;
  hugeCount[12] = 0xFF;
  hugeCount[13] = 0xFF;
  hugeCount[14] = 0x7F;
  EXPECT_NE(errorOf(hugeCount).find("Stream read error"), std::string::npos);
}

TEST(TypedArrays, VectorListStreamsCountThenTwelveBytesEach) {
  TJWLVectorList3f list;
  list.Add(Vector3f(1, 2, 3));
  list.Add(Vector3f(4, 5, 6));
  TJWLWriter writer;
  list.SaveToStream(writer);
  // The layout is a 4-byte count followed by 12 bytes for each vector: 4 + 2 x 12 = 28.
  EXPECT_EQ(writer.Size(), 4u + 2 * 12);
  TJWLVectorList3f loaded;
  TJWLReader reader(writer.Bytes());
  loaded.LoadFromStream(reader);
  ASSERT_EQ(loaded.Count(), 2);
  EXPECT_EQ(loaded[1].Z, 6);

  TJWLVertexList vertices;
  vertices.Alloc(2);
  // Alloc returns the index of the first new item: after 2 items it returns 2, and the count
  // becomes 5.
  EXPECT_EQ(vertices.Alloc(3), 2);
  EXPECT_EQ(vertices.Count(), 5);
  vertices.Delete(7);  // ignored
  vertices.Delete(0);
  EXPECT_EQ(vertices.Count(), 4);
}

struct TShape {
  virtual ~TShape() = default;
  virtual int Corners() const = 0;
};
struct TSquare : TShape {
  int Corners() const override { return 4; }
};
struct TTriangle : TShape {
  int Corners() const override { return 3; }
};

// Names match without regard to case, and the earliest registration wins. "TTRIANGLE" finds
// "TTriangle" before "ttriangle", and an unknown name gives nullptr.
TEST(Factory, CreatesTheFirstClassWhoseNameMatchesIgnoringCase) {
  TJWLFactory<TShape> factory;
  factory.Register<TSquare>("TSquare");
  factory.Register<TTriangle>("TTriangle");
  factory.Register<TSquare>("ttriangle");  // shadowed by the earlier registration
  const auto made = factory.CreateItem("TTRIANGLE");
  ASSERT_NE(made, nullptr);
  EXPECT_EQ(made->Corners(), 3);
  EXPECT_EQ(factory.CreateItem("TCircle"), nullptr);
}

}  // namespace

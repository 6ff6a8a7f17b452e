// Painting controls in the viewer's debug style.
#include "gui_debug_paint.h"

#include "engine/gui/jwlGuiContainer.h"
#include "platform/bsl_render2d.h"

#include <algorithm>
#include <array>
#include <vector>

namespace {

// 1 night, 2 slate, 3 gold, 4 ruby, 5 emerald, 6 sapphire, 7 amethyst, 8 pearl.
constexpr std::array<uint32_t, 9> kPalette = {0x808890, 0x141C28, 0x2C3E55, 0xD9A441, 0xB5473A,
                                              0x3E8E5E, 0x3D6FB6, 0x7C4F9E, 0xE8D8B0};

// Each channel moved towards target by amount (0 to 1).
uint32_t Mix(uint32_t color, uint32_t target, float amount) {
  // Channels at shifts 0, 8 and 16 are blended one at a time, and the +0.5 rounds to the nearest
  // step. For example, a channel at 0x00 moved towards 0xFF by 0.25 gives 0 + 255 × 0.25 + 0.5 =
  // 64.25, which is stored as 64 (0x40). Bits above the third channel are never copied, so they
  // come out zero.
  uint32_t mixed = 0;
  for (int shift = 0; shift <= 16; shift += 8) {
    const float a = static_cast<float>((color >> shift) & 0xFF), b = static_cast<float>((target >> shift) & 0xFF);
    mixed |= static_cast<uint32_t>(a + (b - a) * amount + 0.5f) << shift;
  }
  return mixed;
}

// A non-empty world polygon is used as it is. Otherwise the local rectangle (0,0)–(w,h) is sent
// through the world transform, corner by corner, in the order top-left, top-right, bottom-right,
// bottom-left, so consecutive points are the rectangle's edges.
std::vector<bslTPoint2D> Shape(const TJWLControl& control) {
  std::vector<bslTPoint2D> points;
  if (!control.WorldPolygon().Empty()) {
    for (const TVector2f& p : control.WorldPolygon().Points()) points.push_back({p.X, p.Y});
    return points;
  }
  const float w = control.Width(), h = control.Height();
  for (const TVector2f corner : {TVector2f{0, 0}, TVector2f{w, 0}, TVector2f{w, h}, TVector2f{0, h}}) {
    const TVector2f p = control.WorldTransform().Apply(corner);
    points.push_back({p.X, p.Y});
  }
  return points;
}

// Only the classes that have no look of their own; the others draw themselves.
bool Unpainted(const TJWLControl& control) {
  return &control.ClassInfo() == &TJWLControl::Class || &control.ClassInfo() == &TJWLContainer::Class;
}

// A hidden or dead control stops here, so its children are skipped too. A control that draws
// itself is not filled, but its children are still visited, so plain containers nested inside
// drawn controls are still painted.
void Paint(const TJWLControl& control) {
  if (!control.Visible() || control.IsDead()) return;
  if (!Unpainted(control)) {
    DebugPaintChildren(control);
    return;
  }
  const std::vector<bslTPoint2D> points = Shape(control);
  uint32_t color = DebugPaintColor(control.Tag());
  // Pressed wins over hover when both states are set.
  if (control.HasState(csPressed)) color = Mix(color, 0x000000, 0.3f);
  else if (control.HasState(csHover)) color = Mix(color, 0xFFFFFF, 0.25f);
  // The final alpha is clamped to 0–1 and rounded to a byte; for example, 0.5 × 255 + 0.5 = 128.
  const auto alpha = static_cast<uint8_t>(std::clamp(control.GetFinalAlpha(), 0.0f, 1.0f) * 255 + 0.5f);
  // A shape with fewer than three points gets neither fill nor outline, but the control's children
  // are still painted below.
  if (points.size() >= 3) {
    pr2d_Poly(points.data(), static_cast<int>(points.size()), color, alpha);
    const uint32_t edge = Mix(color, 0xFFFFFF, 0.35f);
    for (size_t i = 0; i < points.size(); ++i) {
      const bslTPoint2D& a = points[i];
      // The modulo wraps the last point back to the first, which closes the outline.
      const bslTPoint2D& b = points[(i + 1) % points.size()];
      pr2d_Line(a.X, a.Y, b.X, b.Y, edge, alpha);
    }
  }
  DebugPaintChildren(control);
}

}  // namespace

// Tags 1 to 8 pick the palette entry with the same index. Zero, negative tags and tags of 9 or
// more all fall back to entry 0.
uint32_t DebugPaintColor(int32_t tag) {
  return tag > 0 && static_cast<size_t>(tag) < kPalette.size() ? kPalette[static_cast<size_t>(tag)] : kPalette[0];
}

// Children are painted in Controls() order, each one before its own children, so later siblings
// end up over earlier ones and children over their parent.
void DebugPaintChildren(const TJWLControl& control) {
  if (const auto* container = dynamic_cast<const TJWLContainer*>(&control))
    for (const auto& child : container->Controls()) Paint(*child);
}

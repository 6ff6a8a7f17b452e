// The 3-D panel: its class entry (the container's record, then the font style) and its debug drawing.
#include "engine/gui/jwlGuiPanel3D.h"

#include "engine/graphics/jwlFont.h"
#include "engine/gui/jwlGuiFontProperties.h"
#include "engine/gui/jwlGuiSkin.h"
#include "platform/bsl_render2d.h"

#include <algorithm>
#include <cmath>
#include <cstdio>

namespace {

using C = TJWLPanel3D;

const std::vector<TJWLPropertyInfo> kProperties = JWLJoinProperties({JWLFontProperties<C, &C::Font>()});

// The transform as the row-vector matrix the skin element's vertex form takes, moved to the point
// the element is centred on.
TMatrix ElementMatrix(const TJWLGuiTransform& t, TVector2f centre) {
  TMatrix m = Matrix_Identity;
  m.M[0][0] = t.A;
  m.M[0][1] = t.B;
  m.M[1][0] = t.C;
  m.M[1][1] = t.D;
  m.M[3][0] = centre.X;
  m.M[3][1] = centre.Y;
  return m;
}

}  // namespace

const TJWLControlClass TJWLPanel3D::Class = {"TJWLPanel3D", &TJWLContainer::Class, &JWLCreateControl<C>, kProperties};

TJWLPanel3D::TJWLPanel3D(TJWLGuiEngine& engine) : TJWLContainer(engine), FFont(std::make_unique<TJWLGuiFont>(this)) {}

void TJWLPanel3D::SetEngine(TJWLGuiEngine& engine) {
  TJWLContainer::SetEngine(engine);
  if (!FFont->Name().empty()) FFont->SetName(FFont->Name());
}

void TJWLPanel3D::mouseMoved(const TJWLMouseEvent& event) {
  FMouseWorld = {static_cast<float>(event.X), static_cast<float>(event.Y)};
  FMouseLocal = ScreenToClient(FMouseWorld);
}

void TJWLPanel3D::Render() {
  if (FSkin) RenderElement(*FSkin);
  TJWLContainer::Render();
  if (TJWLFont* font = FFont->Font()) {
    char text[48];
    std::snprintf(text, sizeof text, "X: %.2f", static_cast<double>(FMouseLocal.X));
    const TRectf client = GetClientRect();
    font->TextOut(client.Left, client.Top, text, Color4f(FFont->Color1, GetFinalAlpha()));
  }
}

void TJWLPanel3D::RenderElement(const TJWLSkinElement& element) const {
  bslTTexture* texture = element.Owner() ? element.Owner()->Texture() : nullptr;
  if (!texture) return;
  const TJWLGuiTransform& world = WorldTransform();
  TJWLVertexList vertices;
  element.Render(vertices, ElementMatrix(world, world.Apply({Width() / 2, Height() / 2})), GetFinalAlpha(),
                 {Width(), Height()});
  // Each piece is a quad of four vertices, drawn as two triangles.
  for (int i = 0; i + 3 < vertices.Count(); i += 4) {
    bslTPoint2D points[6], tex[6];
    constexpr int corner[6] = {0, 1, 2, 0, 2, 3};
    for (int k = 0; k < 6; ++k) {
      const TJWLVertex& v = vertices[i + corner[k]];
      points[k] = {v.Position.X, v.Position.Y};
      tex[k] = {v.TexCoord.X, v.TexCoord.Y};
    }
    const TColor4f& color = vertices[i].Color;
    const auto alpha = static_cast<uint8_t>(std::clamp(std::lround(color.Alpha * 255), 0L, 255L));
    pr2d_TriList(texture, points, tex, 0, 5, ColorToRGB(color), alpha, FX_BLEND | FX_COLOR);
  }
}

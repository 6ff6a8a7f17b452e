// The custom cursor following the mouse and the layer under it.
#include "engine/gui_ex/jwlGuiExCursor.h"

#include "engine/graphics/jwlImage.h"
#include "engine/gui_ex/jwlGuiEngineEX.h"
#include "engine/gui_ex/jwlGuiExLayer.h"

void TJWLGuiCursor::Update(TJWLGuiEngineEX& engine) {
  FPosition = {static_cast<float>(engine.Mouse.X), static_cast<float>(engine.Mouse.Y)};
  const TJWLControl* hover = engine.Hover();
  const TJWLControl* dialog = engine.GetGameDialog();
  // The cast gives null both when nothing is hovered and when the hovered control is not a layer,
  // so both cases fall through to the default pattern.
  const auto* layer = dynamic_cast<const TJWLLayerBase*>(hover);
  // An open game dialog wins: the arrow shows unless the hovered control lies inside that dialog,
  // and only then may a hovered layer with a non-empty cursor pick its own pattern.
  if (dialog && !(hover && hover->IsChildOf(dialog)))
    FPattern = ArrowPattern;
  else if (layer && !layer->Cursor().empty())
    FPattern = layer->Cursor();
  else
    FPattern = DefaultPattern;
}

void TJWLGuiCursor::Render() const {
  if (FImage) FImage->Draw(FPosition.X, FPosition.Y, FPattern);
}

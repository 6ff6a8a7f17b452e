// The renderer's shared state and its batch: consecutive draws of one primitive, texture and state
// go to the device as one submission.
#include "platform/bsl_render2d.h"
#include "platform/internal/bsl_core.h"
#include "platform/internal/bsl_render2d_state.h"

namespace bsl {

TRender2D& R2D() {
  static TRender2D state;
  return state;
}

void FlushBatch() {
  TRender2D& r = R2D();
  if (r.Batch.empty()) return;
  if (TRenderDevice* device = ActiveDevice())
    device->Draw(r.BatchPrimitive, r.BatchState, r.Batch.data(), r.Batch.size());
  r.Batch.clear();
}

TVertex2D* BatchReserve(TPrimitive primitive, const TDrawState& state, size_t count) {
  TRender2D& r = R2D();
  if (!r.Batch.empty() && (r.BatchPrimitive != primitive || !(r.BatchState == state))) FlushBatch();
  r.BatchPrimitive = primitive;
  r.BatchState = state;
  const size_t first = r.Batch.size();
  r.Batch.resize(first + count);
  return r.Batch.data() + first;
}

TDrawState StateFor(const bslTTexture* texture, uint32_t flags) {
  const TEffects& fx = R2D().Fx;
  TDrawState state;
  state.Texture = texture ? texture->ID : 0;
  state.Blend.Enabled = (flags & FX_BLEND) != 0;
  if (state.Blend.Enabled) {
    state.Blend.Mode = fx.BlendMode;
    state.Blend.SeparateAlpha = fx.SeparateAlpha;
  }
  // Without the colour flag the vertex colour is white, which only means "keep the texture" when modulating.
  state.ColorMode = (flags & FX_COLOR) ? fx.ColorMode : FX_COLOR_MIX;
  state.ColorMask = fx.ColorMask;
  return state;
}

void TextureChanging(const bslTTexture* texture) {
  if (texture && !R2D().Batch.empty() && R2D().BatchState.Texture == texture->ID) FlushBatch();
}

}  // namespace bsl

void batch2d_Begin() { bsl::FlushBatch(); }

void batch2d_End() { bsl::FlushBatch(); }

void batch2d_Flush() { bsl::FlushBatch(); }

bool batch2d_Check(int mode, uint32_t flags, bslTTexture* texture) {
  const bsl::TRender2D& r = bsl::R2D();
  const bool differs = r.Batch.empty() || static_cast<int>(r.BatchPrimitive) != mode ||
                       !(r.BatchState == bsl::StateFor(texture, flags));
  if (differs) bsl::FlushBatch();
  return differs;
}

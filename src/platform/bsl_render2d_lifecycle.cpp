// The renderer's hooks into the window's life: start, view changes, flushes and shutdown.
#include "platform/internal/bsl_core.h"
#include "platform/internal/bsl_render2d_state.h"
#include "platform/internal/bsl_texture_store.h"

namespace bsl {

void Render2DBegin() {
  TRender2D& r = R2D();
  r.Fx = TEffects{};
  r.CameraSet = false;
  r.CameraValue = bslTCamera2D{};
  r.ScissorStack.clear();
  r.Batch.clear();
  r.Target = nullptr;
  TexturesDeviceOpened();
  BindTarget();
}

void Render2DViewChanged() {
  FlushBatch();
  if (!R2D().Target) BindTarget();
}

void Render2DFlush() { FlushBatch(); }

void Render2DEnd() {
  FlushBatch();
  R2D().Target = nullptr;
  R2D().ScissorStack.clear();
  TexturesDeviceClosing();
}

}  // namespace bsl

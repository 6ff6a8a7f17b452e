// The message box: its class entry, the message slots and their fading.
#include "engine/gui/jwlGuiMessageBox.h"

#include "engine/graphics/jwlFont.h"

#include <algorithm>

namespace {

// Shared by every message box of the process: whichever box's update crosses two message times adds the
// test message and starts the count again.
float gTestMessageClock = 0;

TColor4f Faded(uint32_t packed, float alpha) {
  return Color4f(packed, static_cast<float>(GetAValue(packed)) / 255.0f * alpha);
}

}  // namespace

const TJWLControlClass TJWLMessageBox::Class = {"TJWLMessageBox", &TJWLControl::Class,
                                                &JWLCreateControl<TJWLMessageBox>, {}};

TJWLMessageBox::TJWLMessageBox(TJWLGuiEngine& engine)
    : TJWLControl(engine), FFont(std::make_unique<TJWLGuiFont>(this)) {
  Add(std::string(TestMessage));
}

void TJWLMessageBox::Add(const std::string& text) {
  std::rotate(FMessages.rbegin(), FMessages.rbegin() + 1, FMessages.rend());
  FMessages.front() = {true, FMessageTime, text, 0xFFFFFFFF, 0xFFFFFFFF};
}

void TJWLMessageBox::Update(float frameTime) {
  TJWLControl::Update(frameTime);
  for (TMessage& message : FMessages) {
    message.Time -= frameTime;
    if (message.Time <= 0) message.Visible = false;
  }
  gTestMessageClock += frameTime;
  if (gTestMessageClock >= 2 * FMessageTime) {
    gTestMessageClock = 0;
    Add(std::string(TestMessage));
  }
}

void TJWLMessageBox::Render() {
  TJWLFont* font = FFont->Font();
  if (!font) return;
  const TRectf client = GetClientRect();
  const float alpha = GetFinalAlpha();
  float y = client.Top;
  for (const TMessage& message : FMessages) {
    // A message time of 0 leaves nothing to fade through.
    if (!message.Visible || message.Time <= 0 || FMessageTime <= 0) continue;
    const float fade = (1 - message.Time / FMessageTime) * alpha;
    font->TextOut(client.Left, y, message.Text, Faded(message.ColorTop, fade), Faded(message.ColorBottom, fade));
    y += static_cast<float>(font->GetHeight());
  }
}

#include "engine/core/jwlInputQueue.h"

#include "platform/bsl_input.h"
#include "platform/bsl_utils.h"

#include <string_view>

namespace {

// The platform's modifier bits are the shift states' own values.
static_assert(KM_CTRL == ssCtrl && KM_ALT == ssAlt && KM_SHIFT == ssShift && KM_CAPS == ssCaps);

void SendText(const std::string& text, TJWLShiftSet shift, const std::function<void(const TJWLEvent&)>& send) {
  size_t start = 0;
  while (start < text.size()) {
    size_t end = start;
    while (end < text.size()) {
      size_t after = end;
      utf8_GetID(text, end, &after);
      if (after <= end || after - start >= TJWLTextEvent::kCapacity) break;
      end = after;
    }
    if (end == start) return;  // nothing the event can carry
    send(MakeTextEvent(std::string_view(text).substr(start, end - start), shift));
    start = end;
  }
}

}  // namespace

TJWLShiftSet JWLShiftOf(uint32_t modifiers) {
  return static_cast<TJWLShiftSet>(modifiers & (KM_CTRL | KM_ALT | KM_SHIFT | KM_CAPS));
}

void JWLSendQueuedInput(const std::function<void(const TJWLEvent&)>& send) {
  for (const bslTInputEvent& input : key_GetEvents()) {
    const TJWLShiftSet shift = JWLShiftOf(input.Modifiers);
    switch (input.Kind) {
      case ieKeyDown: send(MakeKeyEvent(JWL_KEY_PRESSED, input.Key, shift)); break;
      case ieKeyUp: send(MakeKeyEvent(JWL_KEY_RELEASED, input.Key, shift)); break;
      case ieWheel:
        send(MakeMouseEvent(input.Wheel > 0 ? JWL_MOUSE_WHEELUP : JWL_MOUSE_WHEELDOWN, mouse_X(), mouse_Y(), 0, shift));
        break;
      case ieText: SendText(input.Text, shift, send); break;
    }
  }
}

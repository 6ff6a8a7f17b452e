// The application base: events reach the matching virtual handler; quit terminates.
#include "engine/core/jwlApplication.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

// Records one line per handler call, so the test can check which handler each event reached, with
// which arguments and in what order.
class TRecordingApplication : public TJWLApplication {
 public:
  std::vector<std::string> Calls;
  void Update(float) override {}
  void HandleResized(int width, int height) override {
    Calls.push_back("resized " + std::to_string(width) + "x" + std::to_string(height));
  }
  // The shift set is printed as its integer value, which the test expects to be 4 for ssShift
  // alone.
  void MousePressed(int x, int y, int button, TJWLShiftSet shift) override {
    Calls.push_back("pressed " + std::to_string(x) + "," + std::to_string(y) + " b" + std::to_string(button) +
                    " s" + std::to_string(shift));
  }
  void MouseMoved(int x, int y, TJWLShiftSet) override {
    Calls.push_back("moved " + std::to_string(x) + "," + std::to_string(y));
  }
  void MouseReleased(int, int, int button, TJWLShiftSet) override {
    Calls.push_back("released b" + std::to_string(button));
  }
  void KeyPressed(int key, TJWLShiftSet) override { Calls.push_back("key " + std::to_string(key)); }
};

TEST(Application, DispatchesEventsByKind) {
  TRecordingApplication app;
  // Each event starts value-initialised, so any field the test does not set reads zero.
  TJWLEvent resize{};
  resize.Device = TJWLDeviceEvent{JWL_DEVICE_RESIZED, 0, 800, 600};
  TJWLEvent key{};
  key.Keyboard = TJWLKeyboardEvent{JWL_KEY_PRESSED, 0, 41};
  TJWLEvent wheel{};
  wheel.Event = JWL_MOUSE_WHEELUP;

  app.HandleEvent(resize);
  // Negative and out-of-window coordinates pass through unchanged; the expected line is "pressed
  // -5,700".
  app.HandleEvent(MakeMouseEvent(JWL_MOUSE_PRESSED, -5, 700, 1, ssShift));
  app.HandleEvent(MakeMouseEvent(JWL_MOUSE_MOVED, 3, 4, 0));
  app.HandleEvent(MakeMouseEvent(JWL_MOUSE_RELEASED, 3, 4, 0));
  app.HandleEvent(key);
  app.HandleEvent(wheel);  // not handled by the base
  // Exactly five entries, in the order sent: the wheel event added none.
  EXPECT_EQ(app.Calls, (std::vector<std::string>{"resized 800x600", "pressed -5,700 b1 s4", "moved 3,4",
                                                 "released b0", "key 41"}));
  // Handling events never sets Terminated; only the call to Terminate does.
  EXPECT_FALSE(app.Terminated);
  app.Terminate();
  EXPECT_TRUE(app.Terminated);
}

}  // namespace

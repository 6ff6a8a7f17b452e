// TJWLMessageBox: short messages listed top-down that fade and disappear after a while.
#pragma once

#include "engine/gui/jwlGuiControl.h"
#include "engine/gui/jwlGuiFont.h"

#include <memory>
#include <vector>

class TJWLMessageBox : public TJWLControl {
 public:
  static const TJWLControlClass Class;
  static constexpr size_t MessageCount = 10;
  // Added when a box is made and again every two message times.
  static constexpr std::string_view TestMessage = "Test message";

  struct TMessage {
    bool Visible = false;
    float Time = 0;  // seconds left
    std::string Text;
    uint32_t ColorTop = 0xFFFFFFFF;
    uint32_t ColorBottom = 0xFFFFFFFF;
  };

  explicit TJWLMessageBox(TJWLGuiEngine& engine);
  const TJWLControlClass& ClassInfo() const override { return Class; }

  TJWLGuiFont& Font() const { return *FFont; }
  float MessageTime() const { return FMessageTime; }
  // A negative time becomes 1.
  void SetMessageTime(float seconds) { FMessageTime = seconds >= 0 ? seconds : 1; }
  // Newest first.
  const std::vector<TMessage>& Messages() const { return FMessages; }
  // The text goes to the first slot, in white, for one message time; older ones move down a slot and
  // the oldest drops out.
  void Add(const std::string& text);

  void Update(float frameTime) override;
  void Render() override;

 private:
  std::unique_ptr<TJWLGuiFont> FFont;
  float FMessageTime = 5;
  std::vector<TMessage> FMessages{MessageCount};
};

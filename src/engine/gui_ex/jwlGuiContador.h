// TJWLContador: an invisible timer that runs a script function each time its value passes the maximum.
#pragma once

#include "engine/gui/jwlGuiControl.h"

class TJWLContador : public TJWLControl {
 public:
  static const TJWLControlClass Class;

  using TJWLControl::TJWLControl;
  const TJWLControlClass& ClassInfo() const override { return Class; }

  bool Active() const { return FActive; }
  void SetActive(bool on) { FActive = on; }
  bool Looped() const { return FLooped; }
  void SetLooped(bool on) { FLooped = on; }
  float MinValue() const { return FMinValue; }
  // The value is raised to a new minimum.
  void SetMinValue(float value);
  float MaxValue() const { return FMaxValue; }
  // The value is lowered to a new maximum.
  void SetMaxValue(float value);
  const std::string& OnCompleted() const { return FOnCompleted; }
  void SetOnCompleted(const std::string& function) { FOnCompleted = function; }
  float Valor() const { return FValor; }
  void SetValor(float value) { FValor = value; }

  // The record keeps one byte of MinValue: the lowest byte of its float32 bits.
  uint8_t MinValueByte() const;
  void SetMinValueByte(uint8_t low);

  bool GetFocusable() const override { return false; }
  void Update(float frameTime) override;
  // Red and white frames in design mode; nothing otherwise.
  void Render() override;

 private:
  bool FActive = true;
  bool FLooped = true;
  float FMinValue = 0;
  float FMaxValue = 10;
  std::string FOnCompleted;
  float FValor = 0;
};

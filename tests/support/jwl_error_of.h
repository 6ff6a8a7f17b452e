// The message of the engine error an action raises, for tests of the readers' messages.
#pragma once

#include "engine/graphics/jwlStream.h"

#include <functional>
#include <string>

// "no error" when the action raises none.
inline std::string ErrorOf(const std::function<void()>& action) {
  try {
    action();
  } catch (const EJWLError& e) {
    return e.what();
  }
  return "no error";
}

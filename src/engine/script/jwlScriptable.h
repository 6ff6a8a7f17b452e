// TJWLScriptable: an object whose named properties a script reads and writes, and the error for names
// it does not have.
#pragma once

#include <stdexcept>
#include <string>
#include <string_view>

class TJWLScriptProperty;

class TJWLScriptable {
 public:
  virtual ~TJWLScriptable() = default;

  // Pushes the value of the property named prop.Name(); false when there is no such readable property.
  // A class with a property list looks the name up there, and a subclass asks its base for what it lacks.
  virtual bool PushProperty(TJWLScriptProperty& prop) = 0;
  // Sets the property named prop.Name() from the value prop reads; false when there is no such writable
  // property.
  virtual bool ReadProperty(TJWLScriptProperty& prop) = 0;
};

// "Property \"<name>\" is not scriptable."; name carries the object's prefix ("Font.", "Image." ...).
class EJWLPropertyError : public std::runtime_error {
 public:
  explicit EJWLPropertyError(std::string_view name);
};

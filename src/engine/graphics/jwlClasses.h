// Streamable support classes: colour and rectangle wrappers, the list header, growable typed arrays
// and the create-by-name factory.
#pragma once

#include "engine/graphics/jwlStream.h"
#include "engine/graphics/jwlText.h"
#include "engine/graphics/jwlTypes.h"

#include <cstring>
#include <functional>
#include <memory>
#include <string>
#include <type_traits>
#include <vector>

// One colour; the stream form is four Singles red, green, blue, alpha.
class TJWLColor {
 public:
  TColor4f Color = clrWhite;

  // The 24-bit form with red in the low byte (as Color4f of a 24-bit colour takes it); alpha is kept.
  uint32_t GetColor() const { return ColorToRGBA(Color) & 0xFFFFFF; }
  void SetColor(uint32_t color) { Color = Color4f(color, Color.Alpha); }
  // $RRGGBB, for the platform's colour calls.
  uint32_t GetColorRGB() const { return ColorToRGB(Color); }

  void LoadFromStream(TJWLReader& reader);
  void SaveToStream(TJWLWriter& writer) const;
};

// One integer rectangle; the stream form is left, top, right, bottom (not the memory order).
class TJWLRecti {
 public:
  TRecti Rect;

  bool PointInRect(int32_t x, int32_t y) const { return ::PointInRect(x, y, Rect); }
  int32_t Width() const { return Rect.Right - Rect.Left; }
  int32_t Height() const { return Rect.Bottom - Rect.Top; }

  void LoadFromStream(TJWLReader& reader);
  void SaveToStream(TJWLWriter& writer) const;
};

// Base of the streamable lists: "JWLLIST", version 1, the item count, then the items.
class TJWLList {
 public:
  static constexpr int32_t Version = 1;

  virtual ~TJWLList() = default;
  virtual size_t ItemCount() const = 0;

  void LoadFromStream(TJWLReader& reader);
  void SaveToStream(TJWLWriter& writer) const;

 protected:
  // The fewest bytes one item takes in the stream; bounds the count before anything is allocated.
  virtual size_t MinItemSize() const = 0;
  // Replaces the items with count items read from the stream.
  virtual void LoadList(TJWLReader& reader, size_t count) = 0;
  virtual void SaveList(TJWLWriter& writer) const = 0;
};

// A growable array of plain values.
template <class T>
class TJWLArray {
 public:
  int Count() const { return static_cast<int>(FItems.size()); }
  int Capacity() const { return static_cast<int>(FItems.capacity()); }
  void Add(const T& item) { FItems.push_back(item); }
  // Out-of-range indices are ignored; later items move down.
  void Delete(int index) {
    if (index >= 0 && index < Count()) FItems.erase(FItems.begin() + index);
  }
  void Clear() { FItems.clear(); }
  void SetCount(int count) { FItems.resize(count > 0 ? static_cast<size_t>(count) : 0); }
  // Appends count default items and returns the index of the first.
  int Alloc(int count) {
    const int first = Count();
    SetCount(first + count);
    return first;
  }
  T& operator[](int index) { return FItems.at(static_cast<size_t>(index)); }
  const T& operator[](int index) const { return FItems.at(static_cast<size_t>(index)); }
  T* Data() { return FItems.data(); }
  auto begin() const { return FItems.begin(); }
  auto end() const { return FItems.end(); }

 protected:
  std::vector<T> FItems;
};

// An array of values made only of Singles; the stream form is the count, then every Single in order.
template <class T>
class TJWLFloatArray : public TJWLArray<T> {
  static_assert(std::is_trivially_copyable_v<T> && sizeof(T) % sizeof(float) == 0);
  static constexpr size_t kFloats = sizeof(T) / sizeof(float);

 public:
  void LoadFromStream(TJWLReader& reader) {
    const size_t count = reader.ReadCount(sizeof(T), "array item");
    this->FItems.resize(count);
    for (T& item : this->FItems) {
      float values[kFloats];
      for (float& value : values) value = reader.ReadSingle();
      std::memcpy(&item, values, sizeof(T));
    }
  }
  void SaveToStream(TJWLWriter& writer) const {
    writer.WriteCount(this->FItems.size());
    for (const T& item : this->FItems) {
      float values[kFloats];
      std::memcpy(values, &item, sizeof(T));
      for (const float value : values) writer.WriteSingle(value);
    }
  }
};

struct TJWLVertex {
  TVector3f Position;
  TColor4f Color;
  TVector2f TexCoord;
};

using TJWLSingleList = TJWLFloatArray<float>;
using TJWLVectorList3f = TJWLFloatArray<TVector3f>;
using TJWLColorList4f = TJWLFloatArray<TColor4f>;
using TJWLVertexList = TJWLArray<TJWLVertex>;

// Creates objects by class name; the first registered class whose name matches ignoring case wins.
template <class TBase>
class TJWLFactory {
 public:
  using TCreator = std::function<std::unique_ptr<TBase>()>;

  void Register(std::string className, TCreator creator) {
    FClasses.push_back({std::move(className), std::move(creator)});
  }
  template <class T>
  void Register(std::string className) {
    Register(std::move(className), [] { return std::unique_ptr<TBase>(std::make_unique<T>()); });
  }
  // Null when no class of that name is registered.
  std::unique_ptr<TBase> CreateItem(std::string_view name) const {
    for (const auto& entry : FClasses)
      if (JWLSameText(entry.Name, name)) return entry.Create();
    return nullptr;
  }

 private:
  struct TEntry {
    std::string Name;
    TCreator Create;
  };
  std::vector<TEntry> FClasses;
};

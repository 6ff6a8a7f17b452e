// The hit polygon's record and text.
#include "engine/gui/jwlGuiPolygonRecord.h"

#include "engine/graphics/jwlStream.h"

#include <charconv>
#include <cmath>

// Every point is read even when polygon is null, so the reader moves past the record. The points
// go into polygon only after all of them are read.
void JWLReadPolygon(TJWLReader& reader, TJWLGuiPolygon* polygon) {
  const size_t count = reader.ReadCount(8, "polygon point");
  std::vector<TVector2f> points(count);
  // A braced list is evaluated left to right, so x is read before y.
  for (TVector2f& p : points) p = {reader.ReadSingle(), reader.ReadSingle()};
  if (polygon) polygon->Points() = std::move(points);
}

void JWLWritePolygon(TJWLWriter& writer, const TJWLGuiPolygon& polygon) {
  writer.WriteCount(polygon.Points().size());
  for (const TVector2f& p : polygon.Points()) {
    writer.WriteSingle(p.X);
    writer.WriteSingle(p.Y);
  }
}

// Uses to_chars with no format, which gives the shortest round-trip text, with one space between
// numbers. Points (1, 2.5) and (3, 4) give "1 2.5 3 4"; an empty polygon gives "".
std::string JWLPolygonText(const TJWLGuiPolygon& polygon) {
  std::string text;
  char number[32];
  for (const TVector2f& p : polygon.Points())
    for (const float v : {p.X, p.Y}) {
      if (!text.empty()) text += ' ';
      text.append(number, std::to_chars(number, number + sizeof number, v).ptr);
    }
  return text;
}

// Only spaces separate numbers. from_chars rejects other characters, such as tabs or a leading
// '+', and throws. Points are replaced only after the whole text has parsed, so a throw leaves the
// polygon as it was. An empty text clears it.
void JWLSetPolygonText(TJWLGuiPolygon& polygon, const std::string& text) {
  std::vector<float> numbers;
  for (const char* p = text.data(); p != text.data() + text.size();) {
    if (*p == ' ') { ++p; continue; }
    float number = 0;
    const auto [end, error] = std::from_chars(p, text.data() + text.size(), number);
    // from_chars accepts "inf" and "nan", so isfinite is what rejects them; a value out of float
    // range comes back as an error.
    if (error != std::errc() || !std::isfinite(number)) throw EJWLError("Invalid polygon \"" + text + "\".");
    numbers.push_back(number);
    p = end;
  }
  if (numbers.size() % 2) throw EJWLError("Invalid polygon \"" + text + "\": a point lacks its y.");
  std::vector<TVector2f>& points = polygon.Points();
  points.clear();
  for (size_t i = 0; i < numbers.size(); i += 2) points.push_back({numbers[i], numbers[i + 1]});
}

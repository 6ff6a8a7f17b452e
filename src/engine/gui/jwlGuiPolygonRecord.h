// A hit polygon in a control record (int32 count, then x and y as float32 per point) and in the text
// form of GUI files ("x y x y ...").
#pragma once

#include "engine/gui/jwlGuiTypes.h"

#include <string>

class TJWLReader;
class TJWLWriter;

// Reads one polygon record into polygon, or skips it when polygon is null.
void JWLReadPolygon(TJWLReader& reader, TJWLGuiPolygon* polygon);
void JWLWritePolygon(TJWLWriter& writer, const TJWLGuiPolygon& polygon);
// The points in the shortest text that reads back to the same floats.
std::string JWLPolygonText(const TJWLGuiPolygon& polygon);
// Replaces the points; throws EJWLError for a text that is not pairs of finite numbers.
void JWLSetPolygonText(TJWLGuiPolygon& polygon, const std::string& text);

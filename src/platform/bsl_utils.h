// Text and number utilities, UTF-8 helpers and polygon tessellation.
#pragma once

#include "platform/bsl_types.h"

#include <cstdint>
#include <string>
#include <vector>

std::string u_IntToStr(int64_t value);
int64_t u_StrToInt(const std::string& text);
double u_StrToFloat(const std::string& text);
bool u_StrToBool(const std::string& text);
uint32_t u_Hash(const std::string& text);
uint32_t u_GetPOT(uint32_t value);

// Characters are counted from 0; invalid bytes count as one character each.
std::string utf8_Copy(const std::string& text, int fromSymbol, int count);
int utf8_Length(const std::string& text);
// Code point at byte position pos; pos is moved to the next character.
uint32_t utf8_GetID(const std::string& text, size_t pos, size_t* nextPos);

// Triangulates a closed contour; the triangle list (three points each) comes back from tess_GetData.
void tess_Triangulate(const std::vector<bslTPoint2D>& contour);
std::vector<bslTPoint2D> tess_GetData();

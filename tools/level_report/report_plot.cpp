// Drawing the difficulty curve with Cairo: two panels over the same level axis.
#include "report_plot.h"

#include <cairo.h>
#include <fontconfig/fontconfig.h>

#include <algorithm>
#include <cmath>
#include <functional>
#include <memory>
#include <stdexcept>

namespace {

// The whole PNG is this size in pixels.
constexpr int kWidth = 900, kHeight = 680;
// kRight is wider than kLeft because the legend is drawn in that right margin.
constexpr double kLeft = 70, kRight = 150, kTop = 50, kGap = 60, kBottom = 50;

struct TColour {
  double R, G, B;
};

// Told apart by colour and by dash, for readers who do not see the colours.
struct TModeStyle {
  TMatchMode Mode;
  TColour Colour;
  double Dash;  // 0: solid
};
// This table fixes the order in which the modes are drawn, and a mode that is not listed here is
// never plotted.
constexpr TModeStyle kStyles[] = {{mmSwap, {0.00, 0.45, 0.70}, 0}, {mmPop, {0.90, 0.62, 0.00}, 8},
                                  {mmChain, {0.80, 0.40, 0.74}, 3}};

struct TPanel {
  double Top, Height;
  // Values are scaled against Most, so a value above it is plotted above the panel's top edge.
  double Most;  // value at the top of the axis
  int Ticks;    // grid steps up to it
  const char* Title;
  const char* Unit;
  std::function<double(const TReportRow&)> Value;
};

// A round number at or above the value, for the top of an axis in five steps: 1, 2 or 5 times a power of ten.
double RoundUp(double value) {
  // Example: 37 gives power 10; 10 and 20 are too small, so the result is 50. A value of 0 or less
  // gives 1, which keeps the later division by Most away from zero.
  if (value <= 0) return 1;
  const double power = std::pow(10.0, std::floor(std::log10(value)));
  for (const double step : {1.0, 2.0, 5.0, 10.0})
    if (step * power >= value) return step * power;
  return 10 * power;
}

// alignX is 0 for left, 0.5 for centred and 1 for right. The bearings are taken away so that the
// text's ink, not its origin, is centred on y.
void Text(cairo_t* cr, double x, double y, const std::string& text, double alignX) {
  cairo_text_extents_t extents;
  cairo_text_extents(cr, text.c_str(), &extents);
  cairo_move_to(cr, x - extents.width * alignX - extents.x_bearing, y - extents.height / 2 - extents.y_bearing);
  cairo_show_text(cr, text.c_str());
}

std::string Number(double value) {
  char text[32];
  // %g drops trailing zeros, so grid labels read "25" rather than "25.000000".
  std::snprintf(text, sizeof(text), "%g", value);
  return text;
}

// x maps first..last onto the plot width, and a single level is placed in the middle. y puts 0 at
// the panel's bottom and Most at its top.
void DrawPanel(cairo_t* cr, const TPanel& panel, const std::vector<TReportRow>& rows, int32_t first, int32_t last) {
  const double plotWidth = kWidth - kLeft - kRight;
  const auto x = [&](int32_t level) {
    return last == first ? kLeft + plotWidth / 2 : kLeft + plotWidth * (level - first) / (last - first);
  };
  const auto y = [&](double value) { return panel.Top + panel.Height * (1 - value / panel.Most); };

  cairo_set_source_rgb(cr, 0, 0, 0);
  cairo_set_font_size(cr, 15);
  Text(cr, kLeft, panel.Top - 18, panel.Title, 0);
  cairo_set_font_size(cr, 12);
  // Horizontal grid and its values.
  cairo_set_line_width(cr, 1);
  for (int i = 0; i <= panel.Ticks; ++i) {
    const double value = panel.Most * i / panel.Ticks;
    cairo_set_source_rgb(cr, 0.85, 0.85, 0.85);
    // Rounding and adding 0.5 puts each 1-pixel grid line on a pixel centre, so it is drawn sharp
    // instead of blurred across two rows.
    cairo_move_to(cr, kLeft, std::round(y(value)) + 0.5);
    cairo_line_to(cr, kLeft + plotWidth, std::round(y(value)) + 0.5);
    cairo_stroke(cr);
    cairo_set_source_rgb(cr, 0, 0, 0);
    Text(cr, kLeft - 8, y(value), Number(value) + panel.Unit, 1);
  }
  // Level ticks.
  const int32_t step = std::max(1, (last - first) / 20 + 1);
  for (int32_t level = first; level <= last; level += step) Text(cr, x(level), panel.Top + panel.Height + 14, std::to_string(level), 0.5);
  cairo_set_source_rgb(cr, 0, 0, 0);
  cairo_rectangle(cr, kLeft + 0.5, panel.Top + 0.5, plotWidth, panel.Height);
  cairo_stroke(cr);

  for (const TModeStyle& style : kStyles) {
    cairo_set_source_rgb(cr, style.Colour.R, style.Colour.G, style.Colour.B);
    cairo_set_line_width(cr, 2.5);
    // A single dash length makes the on and off parts equal. The dash is cleared after the stroke
    // so the markers and the next grid stay solid.
    if (style.Dash > 0) cairo_set_dash(cr, &style.Dash, 1, 0);
    bool started = false;
    // Points are joined in the order the rows arrive, so the rows must be in level order for each
    // line to run left to right.
    for (const TReportRow& row : rows) {
      if (row.Mode != style.Mode) continue;
      if (started)
        cairo_line_to(cr, x(row.Level), y(panel.Value(row)));
      else
        cairo_move_to(cr, x(row.Level), y(panel.Value(row)));
      started = true;
    }
    // A mode with no rows leaves an empty path, and this stroke draws nothing.
    cairo_stroke(cr);
    cairo_set_dash(cr, nullptr, 0, 0);
    for (const TReportRow& row : rows)
      if (row.Mode == style.Mode) {
        cairo_arc(cr, x(row.Level), y(panel.Value(row)), 3.5, 0, 2 * M_PI);
        cairo_fill(cr);
      }
  }
}

void DrawLegend(cairo_t* cr) {
  cairo_set_font_size(cr, 13);
  // The legend starts just below the first panel's top edge, with the entries 24 px apart in the
  // right margin.
  double top = kTop + 10;
  for (const TModeStyle& style : kStyles) {
    const double left = kWidth - kRight + 20;
    cairo_set_source_rgb(cr, style.Colour.R, style.Colour.G, style.Colour.B);
    cairo_set_line_width(cr, 2.5);
    if (style.Dash > 0) cairo_set_dash(cr, &style.Dash, 1, 0);
    cairo_move_to(cr, left, top);
    cairo_line_to(cr, left + 36, top);
    cairo_stroke(cr);
    cairo_set_dash(cr, nullptr, 0, 0);
    cairo_set_source_rgb(cr, 0, 0, 0);
    Text(cr, left + 44, top, ModeName(style.Mode), 0);
    top += 24;
  }
}

}  // namespace

namespace {

void Draw(const std::vector<TReportRow>& rows, const std::string& fileName) {
  // With no rows the axis defaults to level 1..1, and mostMoves stays 0, so RoundUp gives the
  // moves axis a top of 1.
  int32_t first = 1, last = 1;
  double mostMoves = 0;
  if (!rows.empty()) {
    first = last = rows.front().Level;
    for (const TReportRow& row : rows) {
      first = std::min(first, row.Level);
      last = std::max(last, row.Level);
      mostMoves = std::max(mostMoves, row.MovesMedian);
    }
  }
  const std::unique_ptr<cairo_surface_t, decltype(&cairo_surface_destroy)> surface(
      cairo_image_surface_create(CAIRO_FORMAT_RGB24, kWidth, kHeight), cairo_surface_destroy);
  const std::unique_ptr<cairo_t, decltype(&cairo_destroy)> context(cairo_create(surface.get()), cairo_destroy);
  cairo_t* cr = context.get();
  cairo_set_source_rgb(cr, 1, 1, 1);
  cairo_paint(cr);
  cairo_select_font_face(cr, "sans-serif", CAIRO_FONT_SLANT_NORMAL, CAIRO_FONT_WEIGHT_NORMAL);

  // (680 - 50 - 60 - 50) / 2 = 260 px per panel.
  const double panelHeight = (kHeight - kTop - kGap - kBottom) / 2;
  // The win-rate axis is fixed at 100 % in 4 steps, so its grid lines fall every 25 %.
  DrawPanel(cr, {kTop, panelHeight, 100, 4, "Win rate by level", " %", [](const TReportRow& r) { return r.WinRate; }},
            rows, first, last);
  DrawPanel(cr,
            {kTop + panelHeight + kGap, panelHeight, RoundUp(mostMoves), 5, "Median moves by level", "",
             [](const TReportRow& r) { return r.MovesMedian; }},
            rows, first, last);
  DrawLegend(cr);
  cairo_set_font_size(cr, 12);
  cairo_set_source_rgb(cr, 0, 0, 0);
  Text(cr, kLeft + (kWidth - kLeft - kRight) / 2, kHeight - 14, "level", 0.5);
  // On failure the unique_ptrs still free the context and the surface while the exception leaves
  // this function.
  if (cairo_surface_write_to_png(surface.get(), fileName.c_str()) != CAIRO_STATUS_SUCCESS)
    throw std::runtime_error("cannot write " + fileName);
}

}  // namespace

void WriteReportPlot(const std::vector<TReportRow>& rows, const std::string& fileName) {
  // Cairo's text goes through the font configuration, whose caches would otherwise outlive the program.
  struct TFontRelease {
    ~TFontRelease() {
      cairo_debug_reset_static_data();
      FcFini();
    }
  } release;
  // Draw's surface and context are destroyed when Draw returns or throws. That happens before
  // release's destructor resets Cairo's static data and then finalises fontconfig, and the order
  // matters because Cairo holds fontconfig objects.
  Draw(rows, fileName);
}

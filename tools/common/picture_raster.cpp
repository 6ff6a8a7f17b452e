// SVG and PNG sources drawn through cairo at the size each pattern asks for.
#include "picture_raster.h"

#include <cairo.h>
#include <librsvg/rsvg.h>

#include <cmath>
#include <stdexcept>

namespace {

// Deleters for unique_ptr, so every cairo and GLib object is released on each path, including when
// Fail throws midway.
struct TSurfaceFree {
  void operator()(cairo_surface_t* surface) const { cairo_surface_destroy(surface); }
};
struct TContextFree {
  void operator()(cairo_t* context) const { cairo_destroy(context); }
};
struct TObjectUnref {
  void operator()(void* object) const { g_object_unref(object); }
};

using TSurface = std::unique_ptr<cairo_surface_t, TSurfaceFree>;
using TContext = std::unique_ptr<cairo_t, TContextFree>;

// A parsed source: an SVG document or a decoded PNG, with its own size in its own units.
struct TSource {
  std::unique_ptr<RsvgHandle, TObjectUnref> Svg;
  TSurface Png;
  double Width = 0;
  double Height = 0;
};

[[noreturn]] void Fail(const TPictureRequest& entry, const std::string& message) {
  throw std::runtime_error("line " + std::to_string(entry.Line) + " (" + entry.Name + "): " + message);
}

TSource Open(const TPictureRequest& entry) {
  TSource source;
  // The extension is compared exactly, so ".SVG" or ".PNG" reach the error branch.
  if (entry.Source.extension() == ".svg") {
    GError* error = nullptr;
    source.Svg.reset(rsvg_handle_new_from_file(entry.Source.c_str(), &error));
    if (!source.Svg) {
      const std::string message = error ? error->message : "unknown error";
      g_clear_error(&error);
      Fail(entry, "cannot read " + entry.Source.string() + ": " + message);
    }
    // An SVG whose size is not in pixels fails here, since the default region and the scale both
    // need this size.
    if (!rsvg_handle_get_intrinsic_size_in_pixels(source.Svg.get(), &source.Width, &source.Height))
      Fail(entry, entry.Source.string() + " needs a width and a height in pixels");
  } else if (entry.Source.extension() == ".png") {
    source.Png.reset(cairo_image_surface_create_from_png(entry.Source.c_str()));
    // cairo hands back an error surface rather than null when reading fails, so only its status
    // tells.
    if (cairo_surface_status(source.Png.get()) != CAIRO_STATUS_SUCCESS)
      Fail(entry, "cannot read " + entry.Source.string());
    source.Width = cairo_image_surface_get_width(source.Png.get());
    source.Height = cairo_image_surface_get_height(source.Png.get());
  } else {
    Fail(entry, "sources are .svg or .png files: " + entry.Source.string());
  }
  return source;
}

// cairo keeps premultiplied 0xAARRGGBB words; the engine wants straight R, G, B, A bytes.
TPicture ToStraightRgba(cairo_surface_t* surface, int width, int height) {
  // Flushing makes cairo's pending drawing reach the memory read below.
  cairo_surface_flush(surface);
  const unsigned char* data = cairo_image_surface_get_data(surface);
  const int stride = cairo_image_surface_get_stride(surface);
  TPicture picture{width, height, std::vector<uint32_t>(static_cast<size_t>(width) * height)};
  for (int y = 0; y < height; ++y) {
    // Rows are addressed through the stride, which may be wider than width * 4.
    const auto* row = reinterpret_cast<const uint32_t*>(data + static_cast<ptrdiff_t>(y) * stride);
    for (int x = 0; x < width; ++x) {
      const uint32_t argb = row[x];
      const uint32_t a = argb >> 24;
      // Undoes premultiplication with rounding: a channel of 64 at alpha 128 gives (64 * 255 + 64)
      // / 128 = 128; alpha 0 gives 0 instead of dividing by zero, and min caps channels above
      // their alpha.
      auto straight = [a](uint32_t c) { return a == 0 ? 0u : std::min(255u, (c * 255 + a / 2) / a); };
      const uint32_t r = straight((argb >> 16) & 0xFF), g = straight((argb >> 8) & 0xFF), b = straight(argb & 0xFF);
      // R sits in the low byte, so on a little-endian host the bytes in memory are R, G, B, A.
      picture.Pixels[static_cast<size_t>(y) * width + x] = r | (g << 8) | (b << 16) | (a << 24);
    }
  }
  return picture;
}

}  // namespace

class TSourceCache {
 public:
  const TSource& Get(const TPictureRequest& entry) {
    auto it = FSources.find(entry.Source);
    // Open throws before emplace, so a failed source is never cached; the returned reference stays
    // valid because std::map never moves its elements.
    if (it == FSources.end()) it = FSources.emplace(entry.Source, Open(entry)).first;
    return it->second;
  }

 private:
  std::map<std::filesystem::path, TSource> FSources;
};

TRasteriser::TRasteriser() : FSources(std::make_unique<TSourceCache>()) {}
TRasteriser::~TRasteriser() = default;

TPicture TRasteriser::Render(const TPictureRequest& entry) {
  const TSource& source = FSources->Get(entry);
  const TSourceRegion region = entry.From.value_or(TSourceRegion{0, 0, source.Width, source.Height});
  // A size of 0 takes the region's own size rounded, e.g. a region 31.6 wide gives 32 pixels.
  const int width = entry.Width > 0 ? entry.Width : static_cast<int>(std::lround(region.Width));
  const int height = entry.Height > 0 ? entry.Height : static_cast<int>(std::lround(region.Height));
  if (width <= 0 || height <= 0) Fail(entry, "empty picture");
  // For example a region 64 wide drawn 32 wide gives a scale of 0.5.
  const double scaleX = width / region.Width, scaleY = height / region.Height;

  TSurface surface(cairo_image_surface_create(CAIRO_FORMAT_ARGB32, width, height));
  TContext context(cairo_create(surface.get()));
  if (source.Svg) {
    // The whole document is scaled and shifted so the region's corner lands at 0, 0: a region at X
    // = 16 drawn at scale 2 gives a viewport x of -32.
    const RsvgRectangle viewport{-region.X * scaleX, -region.Y * scaleY, source.Width * scaleX, source.Height * scaleY};
    GError* error = nullptr;
    if (!rsvg_handle_render_document(source.Svg.get(), context.get(), &viewport, &error)) {
      const std::string message = error ? error->message : "unknown error";
      g_clear_error(&error);
      Fail(entry, "cannot draw " + entry.Source.string() + ": " + message);
    }
  } else {
    // The scale comes first, so the offset below is in source units and gets scaled with the
    // picture.
    cairo_scale(context.get(), scaleX, scaleY);
    cairo_set_source_surface(context.get(), source.Png.get(), -region.X, -region.Y);
    cairo_paint(context.get());
  }
  // cairo keeps an error on the context once set, so this one check covers either drawing path.
  if (cairo_status(context.get()) != CAIRO_STATUS_SUCCESS) Fail(entry, "cairo failed drawing the picture");
  return ToStraightRgba(surface.get(), width, height);
}

// Packing of glyph cells onto square power-of-two pages, with stb_rect_pack.
#include "glyph_pack.h"

#define STB_RECT_PACK_IMPLEMENTATION
#include <stb_rect_pack.h>

#include <stdexcept>
#include <string>

namespace {

// Page sizes grow from here by doubling.
constexpr int kMinPageSize = 32;

// Packs the not yet placed cells onto one page of the size; returns how many it placed.
size_t PackPage(const std::vector<TCellSize>& cells, std::vector<bool>& placed, int page, int size,
                TPacking& packing) {
  std::vector<stbrp_rect> rects;
  for (size_t i = 0; i < cells.size(); ++i) {
    if (placed[i]) continue;
    stbrp_rect rect{};
    rect.id = static_cast<int>(i);
    rect.w = cells[i].Width;
    rect.h = cells[i].Height;
    rects.push_back(rect);
  }
  // stb_rect_pack gets one node per pixel of page width, matching the node count passed to
  // stbrp_init_target.
  std::vector<stbrp_node> nodes(static_cast<size_t>(size));
  stbrp_context context;
  stbrp_init_target(&context, size, size, nodes.data(), size);
  // Rects that do not fit keep was_packed false and are left for the next page; their ids map them
  // back to the cell order.
  stbrp_pack_rects(&context, rects.data(), static_cast<int>(rects.size()));
  size_t count = 0;
  for (const stbrp_rect& rect : rects) {
    if (!rect.was_packed) continue;
    placed[static_cast<size_t>(rect.id)] = true;
    packing.Places[static_cast<size_t>(rect.id)] = {page, rect.x, rect.y};
    ++count;
  }
  return count;
}

// Packs into a throwaway packing, so trial placements never reach the result.
bool FitsOnePage(const std::vector<TCellSize>& cells, int size) {
  TPacking trial;
  trial.Places.resize(cells.size());
  std::vector<bool> placed(cells.size(), false);
  return PackPage(cells, placed, 0, size, trial) == cells.size();
}

}  // namespace

TPacking PackCells(const std::vector<TCellSize>& cells, int maxPageSize) {
  for (const TCellSize& cell : cells) {
    if (cell.Width > maxPageSize || cell.Height > maxPageSize)
      throw std::runtime_error("a glyph of " + std::to_string(cell.Width) + " x " + std::to_string(cell.Height) +
                               " does not fit a page of " + std::to_string(maxPageSize));
  }
  TPacking packing;
  packing.PageSize = kMinPageSize;
  while (packing.PageSize < maxPageSize && !FitsOnePage(cells, packing.PageSize)) packing.PageSize *= 2;

  packing.Places.resize(cells.size());
  std::vector<bool> placed(cells.size(), false);
  size_t done = 0;
  // An empty cell list still gets one page. Every cell fits the page size checked above, so each
  // pass on a fresh page places at least one cell and the loop ends.
  while (done < cells.size() || packing.Pages == 0) {
    done += PackPage(cells, placed, packing.Pages, packing.PageSize, packing);
    ++packing.Pages;
  }
  return packing;
}

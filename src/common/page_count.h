#pragma once
// How many pages a paged list shows, shared by every paged window.

#include <cstdint>

namespace velmora {

// Whole pages only: `rows` rows at `page_size` a page make 0 pages for no rows
// and never an empty page after a full last one (40 rows are one page of 40).
constexpr std::int32_t whole_pages(std::int32_t rows, std::int32_t page_size) {
    return rows <= 0 || page_size <= 0 ? 0 : (rows + page_size - 1) / page_size;
}

}  // namespace velmora

// Sorting the draw list. Neither sort may be swapped for another: each decides the order of equal depths.
#include "render/draw_order.h"

#include <algorithm>

#include "render/display.h"
#include "render/draw_list.h"
#include "render/queue.h"

namespace {

struct SortItem {
    s32 key;
    u32 index;
};

std::array<SortItem, DRAW_LIST_SIZE> draw_sort_keys;
std::array<u16, DRAW_LIST_SIZE> draw_sort_order;

int draw_sort_count() {
    int end = DRAW_LIST_SIZE;
    while (end > 0 && !(draw_list[end - 1].flags & DRAW_FLAG_USED)) --end;
    return std::clamp(end + 1, 2, DRAW_LIST_SIZE);
}

// The children of node m are 2m and 2m + 1, which leaves the root with only one besides itself.
void heap_sift_down(std::span<SortItem> heap, size_t node, size_t last) {
    while (2 * node <= last) {
        size_t child = 2 * node;
        if (child < last) child += heap[child].key <= heap[child + 1].key;
        if (heap[node].key >= heap[child].key) return;
        std::swap(heap[node], heap[child]);
        node = child;
    }
}

void heap_sort(std::span<SortItem> items) {
    for (size_t node = items.size() / 2; node-- > 0;) heap_sift_down(items, node, items.size() - 1);
    for (size_t last = items.size() - 1; last > 0; --last) {
        std::swap(items[0], items[last]);
        heap_sift_down(items, 0, last - 1);
    }
    std::ranges::reverse(items);
}

void exchange_sort(std::span<SortItem> items) {
    for (size_t done = 0; done + 1 < items.size(); ++done) {
        for (size_t i = items.size() - 1; i > done; --i) {
            if (items[i - 1].key <= items[i].key) std::swap(items[i - 1], items[i]);
        }
    }
}

}  // namespace

std::span<const u16> sort_draw_list() {
    const std::span items = std::span(draw_sort_keys).first(draw_sort_count());
    for (u32 i = 0; i < items.size(); ++i) items[i] = {draw_list[i].depth, i};
    sheets_exist() ? heap_sort(items) : exchange_sort(items);
    for (size_t i = 0; i < items.size(); ++i) draw_sort_order[i] = static_cast<u16>(items[i].index);
    return std::span(draw_sort_order).first(items.size());
}

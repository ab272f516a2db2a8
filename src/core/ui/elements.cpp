/*
 * Hands out rising stacking orders for to_front() and finds menu items by name and index, depth
 * first through submenus.
 */
#include "ui/elements.h"

#include <atomic>

namespace duo {

namespace {
// Shared by all elements: each to_front() takes a value above every earlier one, and being atomic,
// concurrent calls still get distinct values.
std::atomic<int> next_order{1 << 20};
}

void Element::to_front() { order = next_order++; }

namespace {
template <class Item>
Item* find_in(std::vector<Item>& items, std::string_view name, int index) {
    for (auto& item : items) {
        // An item is checked before its children, so the first match in depth-first order wins.
        if (item.name == name && item.index == index) return &item;
        if (auto* found = find_in(item.children, name, index)) return found;
    }
    return nullptr;
}
}  // namespace

MenuItem* MenuBar::find(std::string_view name, int index) { return find_in(items, name, index); }

const MenuItem* MenuBar::find(std::string_view name, int index) const {
    // The const overload reuses the mutable search but hands back a pointer to const.
    return find_in(const_cast<std::vector<MenuItem>&>(items), name, index);
}

}  // namespace duo

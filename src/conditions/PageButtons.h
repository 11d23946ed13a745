#pragma once

namespace galopex {

// Which of "-" and "+" an editor of numbered pages (groups 1..40, rating blocks 1..10) offers
// on page `current`.
struct PageButtons {
    bool previous;
    bool next;
};

inline PageButtons pageButtons(int current, int last) {
    return {current > 1, current < last};
}

}  // namespace galopex

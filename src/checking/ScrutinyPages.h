#pragma once

#include <cstdint>
#include <string>
#include <string_view>

namespace galopex {

// The scrutiny window's pages of six bets: page P shows bets 6(P-1)+1 to 6P of the N bets
// under scrutiny. Holds the current page and the moves of the navigation buttons.
class ScrutinyPages {
  public:
    static constexpr int kRows = 6;

    // Starts on page 1.
    explicit ScrutinyPages(int32_t betCount) : betCount_(betCount) {}

    int64_t page() const { return page_; }
    int32_t betCount() const { return betCount_; }

    // The bet number of row 0..5, shown even when the page holds no bet in that row.
    int64_t betInRow(int row) const { return kRows * (page_ - 1) + 1 + row; }
    // Rows of this page that hold a bet (0..6); the others stay blank.
    int rowsShown() const;
    // "APU. : " with the first and the sixth bet number of the page.
    std::string rangeText() const;

    bool canAdvance() const { return kRows * page_ < betCount_; }
    bool canGoBack() const { return page_ != 1; }

    // A move that cannot be made leaves the page as it is.
    void first();
    void back();
    void advance();
    void last();

    // The bet number typed in "Ir Nº Apuesta :". Shows its page and returns true when it is a
    // number from 1 to N; otherwise returns false and the page stays.
    bool goToBet(std::string_view typed);
    // What the window says when goToBet() refuses the number.
    std::string outOfRangeMessage() const;

  private:
    int32_t betCount_;
    int64_t page_ = 1;
};

}  // namespace galopex

/*
 * Sorts count-table addresses with a radix sort of 13-bit digits, lowest digit first. Each pass
 * counts the digits, turns the counts into start offsets and moves every address into scratch; the
 * two vectors are then swapped. The work meter is advanced once per address in each of the two
 * loops of a pass.
 */
#include "guarantees/AddressSort.h"

#include <bit>
#include <cstddef>

#include "core/WorkMeter.h"

namespace galopex {

namespace {

constexpr int kDigitBits = 13;
constexpr uint32_t kDigits = 1u << kDigitBits;

// One stable pass on the digit at `shift`, from `from` into `to`.
bool sortByDigit(const std::vector<uint32_t>& from, std::vector<uint32_t>& to, int shift,
                 WorkMeter& meter) {
    // start[d + 1] counts digit d. The prefix sums below turn this into the first output slot of
    // each digit; for example, counts 2, 0, 3 become starts 0, 2, 2.
    std::vector<size_t> start(kDigits + 1, 0);
    for (uint32_t a : from) {
        ++start[((a >> shift) & (kDigits - 1)) + 1];
        if (meter.advance()) return false;
    }
    for (uint32_t d = 1; d <= kDigits; ++d) start[d] += start[d - 1];
    for (uint32_t a : from) {
        // Addresses are read in list order, so equal digits keep their order from the previous
        // pass.
        to[start[(a >> shift) & (kDigits - 1)]++] = a;
        if (meter.advance()) return false;
    }
    return true;
}

}  // namespace

int sortAddresses(std::vector<uint32_t>& addresses, std::vector<uint32_t>& scratch, int64_t cells,
                  WorkMeter& meter) {
    // The bits of the largest address, cells − 1. For 15,000,000 cells this is 24 bits, giving
    // passes at shifts 0 and 13. With cells ≤ 1 no pass runs and the list is left as it is.
    const int bits = cells > 1 ? std::bit_width(static_cast<uint64_t>(cells - 1)) : 0;
    scratch.resize(addresses.size());
    int passes = 0;
    for (int shift = 0; shift < bits; shift += kDigitBits, ++passes) {
        if (!sortByDigit(addresses, scratch, shift, meter)) return -1;
        // After the swap, `addresses` holds the pass's output and `scratch` becomes the target of
        // the next pass.
        addresses.swap(scratch);
    }
    return passes;
}

}  // namespace galopex

#pragma once

#include <cstdint>
#include <vector>

namespace galopex {

class WorkMeter;

// Sorts the addresses of a count table, all below `cells`, by their digits of 13 bits from the
// lowest: a few straight passes over the list, each of which looks at the stop request as it
// goes, where a comparison sort of fifteen million addresses would hold the stop for seconds.
// `scratch` is resized to the list's size. Reports two units per address and pass to `meter`;
// returns the passes made, or −1 when the meter saw the stop.
int sortAddresses(std::vector<uint32_t>& addresses, std::vector<uint32_t>& scratch, int64_t cells,
                  WorkMeter& meter);

}  // namespace galopex

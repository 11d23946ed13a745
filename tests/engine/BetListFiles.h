/*
 * listOf loads bets into rows numbered from 1, and contentOf reads a whole file in binary mode, so
 * CR LF pairs come back exactly as written.
 */
#pragma once

#include <array>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include "core/AppState.h"

namespace galopex::test {

inline BetList listOf(const std::vector<std::array<uint8_t, kPositions>>& bets) {
    BetList list;
    list.allocate(static_cast<int64_t>(bets.size()));
    for (size_t k = 0; k < bets.size(); ++k)
        list.setRow(static_cast<int64_t>(k + 1), bets[k].data());
    return list;
}

inline std::string contentOf(const std::filesystem::path& path) {
    std::ifstream in(path, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

}  // namespace galopex::test

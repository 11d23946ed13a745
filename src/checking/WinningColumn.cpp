/*
 * Parses twelve characters into a winning column, two digits per position. It stops at the first
 * bad field and describes it in problem.
 */
#include "checking/WinningColumn.h"

namespace galopex {

namespace {

bool isDigit(char c) {
    return c >= '0' && c <= '9';
}

}  // namespace

std::optional<WinningColumn> parseWinningColumn(std::string_view text, std::string& problem) {
    if (text.size() != 2 * kPositions) {
        problem = "la columna ganadora necesita 12 cifras, dos por carrera (p. ej. 010203040506)";
        return std::nullopt;
    }
    WinningColumn column{};
    for (int p = 1; p <= kPositions; ++p) {
        std::string_view field = text.substr(2 * (p - 1), 2);
        // A field holding any non-digit becomes 0, so it fails the range test with the same
        // message as a real 0. For example, "0a" and "00" both report a horse not between 01 and
        // 20.
        int horse =
            isDigit(field[0]) && isDigit(field[1]) ? (field[0] - '0') * 10 + field[1] - '0' : 0;
        if (horse < 1 || horse > kHorses) {
            problem = "el caballo \"" + std::string(field) + "\" de la posición " +
                      std::to_string(p) + " no está entre 01 y 20";
            return std::nullopt;
        }
        column[p] = static_cast<uint8_t>(horse);
    }
    return column;
}

}  // namespace galopex

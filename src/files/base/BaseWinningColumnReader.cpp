/*
 * Reads the winning column from a CABALLOSGANADORES valor holding two digits per position. It sets
 * both the state's winningColumn and the session's list selections, then reports the last noted
 * problem under one label.
 */
#include <cctype>
#include <string>
#include <string_view>

#include "core/QuotedExcerpt.h"
#include "files/base/BaseFields.h"
#include "files/base/BaseSections.h"

namespace galopex::basefile {

namespace {

constexpr size_t kDigits = 2 * kPositions;

// The horse of a two-character slice, only for exactly "01".."20"; 0 otherwise.
int sliceHorse(std::string_view slice) {
    if (slice.size() != 2 || !std::isdigit(static_cast<unsigned char>(slice[0])) ||
        !std::isdigit(static_cast<unsigned char>(slice[1])))
        return 0;
    int horse = (slice[0] - '0') * 10 + (slice[1] - '0');
    return horse >= 1 && horse <= kHorses ? horse : 0;
}

}  // namespace

void readWinningColumn(const pugi::xml_node& section, Session& session, LoadErrorLog& log) {
    std::optional<std::string_view> valor = readAttribute(section, "valor", log);
    std::string_view digits = valor.value_or("");
    if (valor && digits.size() < kDigits)
        log.note("valor de " + std::to_string(digits.size()) + " caracteres, se esperaban " +
                 std::to_string(kDigits));
    for (int p = 1; p <= kPositions; ++p) {
        size_t start = 2 * static_cast<size_t>(p - 1);
        // Position p takes characters 2(p-1) and 2(p-1)+1, so "0312" gives horse 3 to position 1
        // and horse 12 to position 2; past the end the slice is empty.
        std::string_view slice = start < digits.size() ? digits.substr(start, 2) : "";
        int horse = sliceHorse(slice);
        if (horse == 0) {
            if (!slice.empty())
                log.note("caballo '" + quotedExcerpt(slice) + "' no válido en la posición " +
                         std::to_string(p));
            // Any unusable slice falls back to horse 1; an empty slice does so without a note.
            horse = 1;
        }
        session.state().winningColumn[p] = static_cast<uint8_t>(horse);
        // The list index is zero-based, one below the horse.
        session.winningColumnLists[p] = horse - 1;
    }
    log.report("CABALLOS GANADORES");
}

}  // namespace galopex::basefile

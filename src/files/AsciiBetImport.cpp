#include "files/AsciiBetImport.h"

#include <sys/stat.h>

#include <algorithm>
#include <array>
#include <cerrno>
#include <cstdio>
#include <cstring>
#include <new>
#include <optional>
#include <stdexcept>
#include <string_view>
#include <utility>
#include <vector>

#include "core/MainWindowModel.h"
#include "core/Notifier.h"
#include "core/Progress.h"
#include "core/WholeNumber.h"

namespace galopex {

namespace {

constexpr int kBetChars = 12;               // six two-character fields
constexpr int64_t kNominalLineBytes = 14;   // 12 characters and CR LF
constexpr int64_t kShortestLineBytes = 13;  // 12 characters and a lone CR or LF
constexpr int32_t kProgressStep = 1000;

using Occurrences = std::array<std::array<int32_t, kPositions + 1>, kHorses + 1>;

// Ends the import; the text is the description the user sees between parentheses.
class ImportFailure : public std::runtime_error {
  public:
    using std::runtime_error::runtime_error;
};

std::string systemError() {
    return std::strerror(errno);
}

bool isDigit(char c) {
    return static_cast<unsigned char>(c - '0') < 10;
}
bool isLineEnd(char c) {
    return c == '\r' || c == '\n';
}

const char* findLineEnd(const char* p, const char* end) {
    while (p < end && !isLineEnd(*p)) ++p;
    return p;
}

// The value of a two-character field. Two digits, nearly every field, are read directly; the
// rest goes through the ordinary conversion, which gives the same value for two digits.
int fieldValue(const char* field, int64_t line) {
    if (isDigit(field[0]) && isDigit(field[1])) return (field[0] - '0') * 10 + (field[1] - '0');
    std::string_view text(field, 2);
    std::optional<int64_t> value = parseWholeNumber(text);
    if (!value)
        throw ImportFailure("valor no numérico \"" + std::string(text) + "\" en la línea " +
                            std::to_string(line));
    return static_cast<int>(*value);
}

// The file, read in large blocks: reading line by line would dominate a 16-million-line import.
class BlockReader {
  public:
    explicit BlockReader(const std::string& path) : file_(std::fopen(path.c_str(), "rb")) {
        if (!file_) throw ImportFailure(systemError());
    }
    ~BlockReader() { std::fclose(file_); }
    BlockReader(const BlockReader&) = delete;
    BlockReader& operator=(const BlockReader&) = delete;

    int64_t length() const {
        struct stat st;
        if (::fstat(::fileno(file_), &st) != 0) throw ImportFailure(systemError());
        return st.st_size;
    }
    // Returns the bytes read into `block`, 0 at the end of the file.
    size_t read(std::vector<char>& block) {
        size_t n = std::fread(block.data(), 1, block.size(), file_);
        if (n == 0 && std::ferror(file_)) throw ImportFailure(systemError());
        return n;
    }

  private:
    std::FILE* file_;
};

// Stores the bets into the imported list with their occurrences, up to the limit.
class ImportedBetsWriter {
  public:
    ImportedBetsWriter(BetList& list, Occurrences& occurrences, int64_t fileLength, int32_t maxBets,
                       Progress& progress, Notifier& notifier)
        : list_(list),
          occurrences_(occurrences),
          fileLength_(fileLength),
          maxBets_(maxBets),
          progress_(progress),
          notifier_(notifier) {}

    // Takes the 12 characters at `head`, read from line `line`. Returns false for a bet beyond
    // the limit: the rest of the file is not read. A file of exactly the limit gets no warning.
    bool add(const char* head, int64_t line) {
        if (next_ > maxBets_) {
            notifier_.warning("SOLO SE PUEDEN IMPORTAR " + std::to_string(maxBets_) + " APUESTAS");
            return false;
        }
        if (next_ > list_.capacity()) grow();
        uint8_t* row = list_.row(next_);
        for (int p = 1; p <= kPositions; ++p) {
            int value = fieldValue(head + 2 * (p - 1), line);
            if (value < 1 || value > kHorses) {
                value = 1;
                replaced_ = true;
            }
            row[p - 1] = static_cast<uint8_t>(value);
            ++occurrences_[value][p];
        }
        if (next_ % kProgressStep == 0) progress_.setImported(next_);
        ++next_;
        return true;
    }

    int32_t count() const { return next_ - 1; }
    bool replaced() const { return replaced_; }

  private:
    // The list was sized for 14-byte lines; lines ended by a lone CR or LF are shorter.
    void grow() {
        // No line of the file as measured is shorter than 13 bytes but the last, so L div 13 + 2
        // rows hold them all; the added rows cover a file that grows while it is read.
        int64_t rows = std::max(fileLength_ / kShortestLineBytes + 2, list_.capacity() + 4096);
        rows = std::min<int64_t>(rows, maxBets_);
        // reserve() first: resize() alone would double the memory.
        list_.cells().reserve(static_cast<size_t>(rows + 1) * kPositions);
        list_.resize(rows);
    }

    BetList& list_;
    Occurrences& occurrences_;
    int64_t fileLength_;
    int32_t maxBets_;
    Progress& progress_;
    Notifier& notifier_;
    int32_t next_ = 1;
    bool replaced_ = false;
};

// Cuts the bytes of the file into lines, across block seams. A line ends at CR LF, LF or CR;
// only its first 12 characters matter and shorter lines are skipped.
class LineSplitter {
  public:
    explicit LineSplitter(ImportedBetsWriter& bets) : bets_(bets) {}

    // Returns false once the bets take no more lines.
    bool feed(const char* p, const char* end) {
        while (p < end) {
            if (skipping_) {
                p = findLineEnd(p, end);
                if (p == end) break;
                skipping_ = false;
            }
            char c = *p++;
            if (isLineEnd(c)) {
                // The LF of a CR LF ends no further line.
                if (c == '\r' || !afterCr_) ++linesEnded_;
                afterCr_ = c == '\r';
                headLength_ = 0;
                continue;
            }
            afterCr_ = false;
            if (headLength_ == 0 && end - p >= kBetChars - 1 &&
                findLineEnd(p, p + kBetChars - 1) == p + kBetChars - 1) {
                // The whole head lies in this block: no copy.
                if (!takeBet(p - 1)) return false;
                p += kBetChars - 1;
                continue;
            }
            head_[headLength_++] = c;
            if (headLength_ == kBetChars) {
                headLength_ = 0;
                if (!takeBet(head_.data())) return false;
            }
        }
        return true;
    }

  private:
    bool takeBet(const char* head) {
        skipping_ = true;
        return bets_.add(head, linesEnded_ + 1);
    }

    ImportedBetsWriter& bets_;
    std::array<char, kBetChars> head_{};  // start of a line cut by a block seam
    int headLength_ = 0;
    bool skipping_ = false;  // past the 12 characters, until the line ends
    bool afterCr_ = false;
    int64_t linesEnded_ = 0;
};

struct ReadResult {
    int32_t count = 0;
    bool replaced = false;
};

ReadResult readBets(BlockReader& file, AppState& state, const AsciiImportSettings& settings,
                    Progress& progress, Notifier& notifier) {
    int64_t length = file.length();
    state.importedBets.allocate(
        std::min<int64_t>(length / kNominalLineBytes + 2, settings.maxBets));
    state.horseTables.clearOccurrences();
    ImportedBetsWriter bets(state.importedBets, state.horseTables.occurrences, length,
                            settings.maxBets, progress, notifier);
    LineSplitter lines(bets);
    std::vector<char> block(settings.blockBytes);
    while (size_t n = file.read(block)) {
        if (!lines.feed(block.data(), block.data() + n)) break;
    }
    return {bets.count(), bets.replaced()};
}

void warnAbout(const ReadResult& read, Notifier& notifier) {
    if (read.replaced)
        notifier.warning(
            "AVISO : Se han detectado valores distintos de (01,02,...,20) al importar algunas "
            "apuestas, \r\ndichos caracteres han sido sustituidos por el 01.");
    else if (read.count == 0)
        notifier.warning(
            "AVISO : Se han importado 0 apuestas.\r\nEl fichero ha de estar en formato: "
            "010203040506");
}

BetList copyOf(const BetList& list, int32_t count) {
    BetList copy;
    copy.allocate(count);
    if (count > 0) std::memcpy(copy.row(1), list.row(1), static_cast<size_t>(count) * kPositions);
    return copy;
}

void markOccurringHorses(const Occurrences& occurrences, ForecastGrid& grid) {
    for (int h = 1; h <= kHorses; ++h)
        for (int p = 1; p <= kPositions; ++p)
            if (occurrences[h][p] > 0) grid.mark(p, h);
}

bool failImport(AppState& state, const std::string& description, Notifier& notifier) {
    state.importedBets.release();
    state.importedCount = 0;
    state.horseTables.clearOccurrences();
    notifier.error("ERROR AL IMPORTAR EL FICHERO, FICHERO NO IMPORTADO (" + description + ")");
    return false;
}

}  // namespace

bool importAsciiBets(MainWindowModel& model, const std::string& path,
                     const std::string& displayName, Progress& progress, Notifier& notifier,
                     const AsciiImportSettings& settings) {
    AppState& state = model.state();
    model.clearGrid();
    model.resetCounters();
    model.asciiFileName = displayName;
    try {
        ReadResult read;
        {
            BlockReader file(path);
            // Not `= "0"`: GCC 12 at -O3 takes that for an overlapping copy (-Wrestrict).
            model.cyclesText.assign(1, '0');
            read = readBets(file, state, settings, progress, notifier);
        }
        state.importedCount = read.count;
        progress.setImported(read.count);
        warnAbout(read, notifier);
        // Built aside so that a failure here still leaves the previous final list.
        BetList finalBets = copyOf(state.importedBets, read.count);
        state.finalBets = std::move(finalBets);
        markOccurringHorses(state.horseTables.occurrences, model.grid);
        model.reductionShown = read.count;
        return true;
    } catch (const ImportFailure& failure) {
        return failImport(state, failure.what(), notifier);
    } catch (const std::bad_alloc&) {
        return failImport(state, "memoria insuficiente", notifier);
    }
}

}  // namespace galopex

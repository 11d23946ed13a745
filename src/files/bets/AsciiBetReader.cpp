#include "files/bets/AsciiBetReader.h"

#include <sys/stat.h>

#include <algorithm>
#include <bit>
#include <cerrno>
#include <cstring>
#include <memory>
#include <optional>
#include <string_view>

#include "core/Notifier.h"
#include "core/Progress.h"
#include "core/QuotedExcerpt.h"
#include "core/SystemErrorText.h"
#include "core/WholeNumber.h"
#include "files/bets/ListGrowth.h"

namespace galopex {

namespace {

constexpr int kBetChars = 12;               // six two-character fields
constexpr int64_t kNominalLineBytes = 14;   // 12 characters and CR LF
constexpr int64_t kShortestLineBytes = 13;  // 12 characters and a lone CR or LF
constexpr int32_t kProgressStep = 1000;
constexpr std::string_view kByteOrderMark = "\xEF\xBB\xBF";

std::string systemError() {
    return systemErrorText(errno);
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
        throw AsciiReadFailure("valor no numérico \"" + quotedExcerpt(text) + "\" en la línea " +
                               std::to_string(line));
    return static_cast<int>(*value);
}

// Stores the bets into the list with their occurrences, up to the limit.
class BetsWriter {
  public:
    BetsWriter(BetList& list, HorseOccurrences& occurrences, int64_t fileLength, int32_t maxBets,
               Progress& progress, Notifier& notifier)
        : list_(list),
          occurrences_(occurrences),
          fileLength_(fileLength),
          maxBets_(maxBets),
          progress_(progress),
          notifier_(notifier) {}

    // Takes the 12 characters at `head`, read from line `line`. Returns false for a bet beyond
    // the limit or once a stop is requested: the rest of the file is not read. A file of
    // exactly the limit gets no warning.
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
        const bool step = next_ % kProgressStep == 0;
        if (step) progress_.setImported(next_);
        ++next_;
        return !(step && stopped());
    }

    // Where the next bets go while add() would have nothing to check, and how many: room in
    // the list, within the limit, and none of them the one that reports progress.
    struct PlainRun {
        uint8_t* rows;
        int32_t room;
    };
    PlainRun plainRun() {
        const int64_t room = std::min<int64_t>(list_.capacity(), maxBets_) - next_ + 1;
        const int32_t toStep = (kProgressStep - next_ % kProgressStep) % kProgressStep;
        return {list_.row(next_),
                static_cast<int32_t>(std::max<int64_t>(0, std::min<int64_t>(room, toStep)))};
    }
    // Takes the first `taken` rows of the last plainRun(), written by the caller.
    void tookPlain(int32_t taken, bool replaced) {
        const uint8_t* row = list_.row(next_);
        for (int32_t k = 0; k < taken; ++k, row += kPositions)
            for (int p = 1; p <= kPositions; ++p) ++occurrences_[row[p - 1]][p];
        next_ += taken;
        replaced_ = replaced_ || replaced;
    }

    // Asks the progress; once stopped, stays stopped.
    bool stopped() {
        stopped_ = stopped_ || progress_.stopRequested();
        return stopped_;
    }
    bool wasStopped() const { return stopped_; }

    int32_t count() const { return next_ - 1; }
    bool replaced() const { return replaced_; }

  private:
    // The list was sized for 14-byte lines; lines ended by a lone CR or LF are shorter, and a
    // pipe has no length at all.
    void grow() {
        // No line of the file as measured is shorter than 13 bytes but the last, so L div 13 + 2
        // rows hold them all; further growth covers a pipe or a file that grows while read.
        int64_t rows =
            grownCapacity(list_.capacity(), fileLength_ / kShortestLineBytes + 2, maxBets_);
        // reserve() first: resize() alone would double the memory.
        list_.cells().reserve(static_cast<size_t>(rows + 1) * kPositions);
        list_.resize(rows);
    }

    BetList& list_;
    HorseOccurrences& occurrences_;
    int64_t fileLength_;
    int32_t maxBets_;
    Progress& progress_;
    Notifier& notifier_;
    int32_t next_ = 1;
    bool replaced_ = false;
    bool stopped_ = false;
};

// What a field of two characters holds, looked up by the two bytes as one number (the first
// character in the low byte): the horse; horse 1 with kReplaced for two digits outside 1..20;
// kNotDigits when either character is not a digit.
constexpr uint8_t kReplaced = 0x40;
constexpr uint8_t kNotDigits = 0x80;
constexpr uint64_t kValueInEvery = 0x1F1F1F1F1F1F;
constexpr uint64_t kReplacedInEvery = 0x404040404040;
constexpr uint64_t kNotDigitsInEvery = 0x808080808080;
static_assert(std::endian::native == std::endian::little);

constexpr std::array<uint8_t, 65536> fieldEntries() {
    std::array<uint8_t, 65536> entries{};
    for (unsigned field = 0; field < entries.size(); ++field) {
        const unsigned tens = (field & 0xFF) - '0';
        const unsigned units = (field >> 8) - '0';
        const unsigned value = tens * 10 + units;
        if (tens > 9 || units > 9)
            entries[field] = kNotDigits;
        else if (value < 1 || value > kHorses)
            entries[field] = kReplaced | 1;
        else
            entries[field] = static_cast<uint8_t>(value);
    }
    return entries;
}
constexpr std::array<uint8_t, 65536> kFieldEntries = fieldEntries();

// Cuts the bytes of the file into lines, across block seams. A line ends at CR LF, LF or CR;
// only its first 12 characters matter and shorter lines are skipped.
class LineSplitter {
  public:
    explicit LineSplitter(BetsWriter& bets) : bets_(bets) {}

    // Returns false once the bets take no more lines.
    bool feed(const char* p, const char* end) {
        while (p < end) {
            if (!skipping_ && headLength_ == 0) p = takeWholeLines(p, end);
            if (p == end) break;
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
    // Nearly every line of a bet file is twelve digits and CR LF or LF: from a line's start,
    // such lines are taken here in a row, with no copy and no per-character state. Returns
    // where the first other line, or the end of what may be taken without a check, starts.
    const char* takeWholeLines(const char* p, const char* end) {
        constexpr int kLongest = kBetChars + 2;
        const BetsWriter::PlainRun run = bets_.plainRun();
        uint8_t* row = run.rows;
        int32_t taken = 0;
        bool replaced = false;
        for (; taken < run.room && end - p >= kLongest; ++taken, row += kPositions) {
            int length = kBetChars + 1;
            if (p[kBetChars] == '\r' && p[kBetChars + 1] == '\n')
                length = kLongest;
            else if (p[kBetChars] != '\n')
                break;
            if (!plainBet(p, row, replaced)) break;
            p += length;
        }
        bets_.tookPlain(taken, replaced);
        linesEnded_ += taken;
        // A line taken here ended with LF.
        if (taken > 0) afterCr_ = false;
        return p;
    }

    // The bet of twelve digits at `head` into `bet`, a value outside 1..20 as horse 1; false,
    // with nothing written, when a character is not a digit. Each field is looked up whole.
    static bool plainBet(const char* head, uint8_t* bet, bool& replaced) {
        uint64_t entries = 0;
        for (int p = 0; p < kPositions; ++p) {
            uint16_t field = 0;
            std::memcpy(&field, head + 2 * p, sizeof field);
            entries |= uint64_t{kFieldEntries[field]} << (8 * p);
        }
        if ((entries & kNotDigitsInEvery) != 0) return false;
        replaced |= (entries & kReplacedInEvery) != 0;
        const uint64_t values = entries & kValueInEvery;
        std::memcpy(bet, &values, kPositions);
        return true;
    }

    bool takeBet(const char* head) {
        skipping_ = true;
        return bets_.add(head, linesEnded_ + 1);
    }

    BetsWriter& bets_;
    std::array<char, kBetChars> head_{};  // start of a line cut by a block seam
    int headLength_ = 0;
    bool skipping_ = false;  // past the 12 characters, until the line ends
    bool afterCr_ = false;
    int64_t linesEnded_ = 0;
};

}  // namespace

// Read in large blocks: reading line by line would dominate a 16-million-line import.
AsciiBetFile::AsciiBetFile(const std::string& path) : file_(std::fopen(path.c_str(), "rb")) {
    if (!file_) throw AsciiReadFailure(systemError());
}

AsciiBetFile::~AsciiBetFile() {
    std::fclose(file_);
}

int64_t AsciiBetFile::length() const {
    struct stat st;
    if (::fstat(::fileno(file_), &st) != 0) throw AsciiReadFailure(systemError());
    return st.st_size;
}

// Returns the bytes read into `block`, 0 at the end of the file.
size_t AsciiBetFile::read(char* block, size_t size) {
    size_t n = std::fread(block, 1, size, file_);
    if (n == 0 && std::ferror(file_)) throw AsciiReadFailure(systemError());
    return n;
}

AsciiBetsRead AsciiBetFile::readBets(BetList& bets, HorseOccurrences& occurrences,
                                     const AsciiImportSettings& settings, Progress& progress,
                                     Notifier& notifier) {
    int64_t fileLength = length();
    bets.allocate(std::min<int64_t>(fileLength / kNominalLineBytes + 2, settings.maxBets));
    for (auto& horse : occurrences) horse.fill(0);
    BetsWriter writer(bets, occurrences, fileLength, settings.maxBets, progress, notifier);
    LineSplitter lines(writer);
    // Notepad starts a UTF-8 file with a byte order mark; the bets after it are plain ASCII.
    std::array<char, kByteOrderMark.size()> mark{};
    const size_t start = read(mark.data(), mark.size());
    if (std::string_view(mark.data(), start) != kByteOrderMark)
        lines.feed(mark.data(), mark.data() + start);
    // Every byte of the block is read into before it is looked at: no fill.
    const auto block = std::make_unique_for_overwrite<char[]>(settings.blockBytes);
    // Between blocks too: a file of short lines may give no bets to stop at.
    while (!writer.stopped()) {
        const size_t n = read(block.get(), settings.blockBytes);
        if (n == 0 || !lines.feed(block.get(), block.get() + n)) break;
    }
    return {writer.count(), writer.replaced(), writer.wasStopped()};
}

}  // namespace galopex

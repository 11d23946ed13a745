#include "printing/PrinterConfiguration.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstdint>
#include <filesystem>
#include <optional>
#include <string_view>
#include <vector>

#include "core/AppState.h"
#include "core/QuotedExcerpt.h"
#include "files/AtomicFile.h"
#include "files/reports/ReportFile.h"
#include "printing/PrintOffsets.h"

namespace galopex {

namespace {

// Two short numbers are all the file holds; a larger file is not read further.
constexpr size_t kReadLimit = 64 * 1024;

// The start of the file at `path`. A FIFO, a device or a folder there is no file: it is opened
// without waiting for a writer, never read, and `notRegular` is set.
std::string fileStart(const std::string& path, bool& notRegular) {
    notRegular = false;
    const int fd = ::open(path.c_str(), O_RDONLY | O_NONBLOCK | O_CLOEXEC);
    if (fd < 0) return {};
    struct stat st;
    std::string bytes;
    if (::fstat(fd, &st) != 0 || !S_ISREG(st.st_mode)) {
        notRegular = true;
    } else {
        bytes.resize(kReadLimit);
        ssize_t n = 0;
        size_t done = 0;
        while (done < bytes.size() &&
               ((n = ::read(fd, bytes.data() + done, bytes.size() - done)) > 0 ||
                (n < 0 && errno == EINTR)))
            if (n > 0) done += static_cast<size_t>(n);
        bytes.resize(done);
    }
    ::close(fd);
    return bytes;
}

// The lines of `text`, ended by CR LF, LF or CR. A final line end starts no further line.
std::vector<std::string_view> linesOf(std::string_view text) {
    std::vector<std::string_view> lines;
    size_t start = 0;
    while (start < text.size()) {
        size_t end = text.find_first_of("\r\n", start);
        if (end == std::string_view::npos) end = text.size();
        lines.push_back(text.substr(start, end - start));
        if (end + 1 < text.size() && text[end] == '\r' && text[end + 1] == '\n') ++end;
        start = end + 1;
    }
    return lines;
}

std::string offsetText(int32_t value) {
    return (value < 0 ? "" : " ") + std::to_string(value) + " ";
}

std::string configurationText(const AppState& state) {
    return offsetText(state.reverseTop) + "\r\n" + offsetText(state.reverseLeft) + "\r\n";
}

}  // namespace

std::string printerConfigurationPath() {
    std::string folder = programFolder();
    if (folder.empty()) return {};
    return (std::filesystem::path(folder) / "config_imp.txt").string();
}

std::string readPrinterConfiguration(AppState& state, const std::string& path) {
    state.reverseTop = kDefaultCouponOffset;
    state.reverseLeft = kDefaultCouponOffset;
    if (path.empty()) return {};
    bool notRegular = false;
    std::string text = fileStart(path, notRegular);
    if (notRegular)
        return "El fichero de configuración de impresión \"" + quotedExcerpt(path) +
               "\" no es un fichero normal: se usan los márgenes por defecto";
    std::vector<std::string_view> lines = linesOf(text);
    // Both lines are read before either value is taken.
    if (lines.size() < 2) return {};
    std::optional<int32_t> top = parseOffset(lines[0]);
    if (!top) return {};
    state.reverseTop = *top;
    if (std::optional<int32_t> left = parseOffset(lines[1])) state.reverseLeft = *left;
    return {};
}

void writePrinterConfiguration(const AppState& state, const std::string& path) {
    if (path.empty()) return;
    // A FIFO or a device there would wait for a reader, or take the values nowhere.
    struct stat st;
    if (::stat(path.c_str(), &st) == 0 && !S_ISREG(st.st_mode)) return;
    std::string ignored;
    writeFileReplacing(path, configurationText(state), ignored);
}

}  // namespace galopex

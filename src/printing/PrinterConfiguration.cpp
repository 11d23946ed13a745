#include "printing/PrinterConfiguration.h"

#include <cstdint>
#include <filesystem>
#include <fstream>
#include <optional>
#include <string_view>
#include <vector>

#include "core/AppState.h"
#include "files/AtomicFile.h"
#include "files/reports/ReportFile.h"
#include "printing/PrintOffsets.h"

namespace galopex {

namespace {

// Two short numbers are all the file holds; a larger file is not read further.
constexpr std::streamsize kReadLimit = 64 * 1024;

std::string fileStart(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    if (!in) return {};
    std::string bytes(kReadLimit, '\0');
    in.read(bytes.data(), kReadLimit);
    bytes.resize(static_cast<size_t>(in.gcount()));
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

void readPrinterConfiguration(AppState& state, const std::string& path) {
    state.reverseTop = kDefaultCouponOffset;
    state.reverseLeft = kDefaultCouponOffset;
    if (path.empty()) return;
    std::string text = fileStart(path);
    std::vector<std::string_view> lines = linesOf(text);
    // Both lines are read before either value is taken.
    if (lines.size() < 2) return;
    std::optional<int32_t> top = parseOffset(lines[0]);
    if (!top) return;
    state.reverseTop = *top;
    if (std::optional<int32_t> left = parseOffset(lines[1])) state.reverseLeft = *left;
}

void writePrinterConfiguration(const AppState& state, const std::string& path) {
    if (path.empty()) return;
    std::string ignored;
    writeFileReplacing(path, configurationText(state), ignored);
}

}  // namespace galopex

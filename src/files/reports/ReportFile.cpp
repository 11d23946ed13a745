#include "files/reports/ReportFile.h"

#include <cerrno>
#include <cstdlib>
#include <filesystem>
#include <system_error>

#include "core/Notifier.h"
#include "core/Utf8Text.h"
#include "files/AtomicFile.h"
#include "files/reports/Windows1252Converter.h"

namespace galopex {

std::string toWindows1252(const std::string& utf8) {
    std::string out;
    Windows1252Converter converter;
    if (!converter.available()) {
        // Without a converter keep the ASCII part, which is all most reports hold.
        for (unsigned char c : utf8) out += c < 0x80 ? static_cast<char>(c) : '?';
        return out;
    }
    std::string in = utf8;
    char* inPtr = in.data();
    size_t inLeft = in.size();
    out.resize(in.size());
    char* outPtr = out.data();
    size_t outLeft = out.size();
    while (inLeft > 0) {
        if (iconv(converter.handle(), &inPtr, &inLeft, &outPtr, &outLeft) !=
            static_cast<size_t>(-1))
            break;
        if (errno == E2BIG) {
            size_t used = out.size() - outLeft;
            out.resize(out.size() * 2 + 16);
            outPtr = out.data() + used;
            outLeft = out.size() - used;
            continue;
        }
        // A character with no Windows-1252 form, or broken UTF-8: write "?" and skip the
        // whole UTF-8 sequence.
        if (outLeft == 0) {
            size_t used = out.size();
            out.resize(out.size() * 2 + 16);
            outPtr = out.data() + used;
            outLeft = out.size() - used;
        }
        *outPtr++ = '?';
        --outLeft;
        do {
            ++inPtr;
            --inLeft;
        } while (inLeft > 0 && isUtf8Continuation(*inPtr));
    }
    out.resize(out.size() - outLeft);
    return out;
}

std::string programFolder() {
    std::filesystem::path base;
    if (const char* xdg = std::getenv("XDG_DATA_HOME"); xdg && *xdg)
        base = xdg;
    else if (const char* home = std::getenv("HOME"); home && *home)
        base = std::filesystem::path(home) / ".local" / "share";
    else
        return {};
    std::filesystem::path folder = base / "galopex";
    std::error_code ec;
    std::filesystem::create_directories(folder, ec);
    if (!std::filesystem::is_directory(folder, ec)) return {};
    return folder.string();
}

std::string reportPath(const std::string& name) {
    std::string folder = programFolder();
    std::string file = "GALOPEX_" + name + ".txt";
    return folder.empty() ? file : (std::filesystem::path(folder) / file).string();
}

bool writeReport(const std::string& path, const std::string& utf8Text, std::string& error) {
    return writeFileReplacing(path, toWindows1252(utf8Text), error);
}

std::string reportFailureMessage(const std::string& error) {
    return "ERROR AL GENERAR EL FICHERO EN EL BLOC DE NOTAS (" + error + ")";
}

bool writeReport(const std::string& path, const std::string& utf8Text, Notifier& notifier) {
    std::string error;
    if (writeReport(path, utf8Text, error)) return true;
    notifier.error(reportFailureMessage(error));
    return false;
}

}  // namespace galopex

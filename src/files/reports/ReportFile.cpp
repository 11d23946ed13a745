#include "files/reports/ReportFile.h"

#include <fcntl.h>
#include <pwd.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstdlib>
#include <filesystem>
#include <system_error>

#include "core/Notifier.h"
#include "core/SystemErrorText.h"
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

namespace {

// $XDG_DATA_HOME/galopex when that is an absolute path (the XDG rules ignore a relative one),
// else $HOME/.local/share/galopex, else the same under the account's home folder; empty when
// there is none of these.
std::filesystem::path dataFolder() {
    if (const char* xdg = std::getenv("XDG_DATA_HOME"); xdg && *xdg == '/')
        return std::filesystem::path(xdg) / "galopex";
    const char* home = std::getenv("HOME");
    if (!home || !*home) {
        const passwd* account = ::getpwuid(::geteuid());
        home = account ? account->pw_dir : nullptr;
    }
    if (!home || !*home) return {};
    return std::filesystem::path(home) / ".local" / "share" / "galopex";
}

// The folder of a report, when it cannot take files, as an error that names it.
bool folderTakesFiles(const std::filesystem::path& folder, std::string& error) {
    struct stat st;
    int problem = 0;
    if (::stat(folder.c_str(), &st) != 0)
        problem = errno;
    else if (!S_ISDIR(st.st_mode))
        problem = ENOTDIR;
    else if (::faccessat(AT_FDCWD, folder.c_str(), W_OK | X_OK, AT_EACCESS) != 0)
        problem = errno;
    if (problem == 0) return true;
    error = "No se puede usar la carpeta " + folder.string() + ": " + systemErrorText(problem);
    return false;
}

}  // namespace

std::string programFolder() {
    std::filesystem::path folder = dataFolder();
    if (folder.empty()) return {};
    std::error_code ec;
    std::filesystem::create_directories(folder, ec);
    if (!std::filesystem::is_directory(folder, ec)) return {};
    return folder.string();
}

std::string reportPath(const std::string& name) {
    std::filesystem::path folder = dataFolder();
    std::string file = "GALOPEX_" + name + ".txt";
    if (folder.empty()) return file;
    // Made when missing; when it cannot be made the report's write says so, naming it.
    std::error_code ignored;
    std::filesystem::create_directories(folder, ignored);
    return (folder / file).string();
}

bool writeReport(const std::string& path, const std::string& utf8Text, std::string& error) {
    const std::filesystem::path folder = std::filesystem::path(path).parent_path();
    if (!folder.empty() && !folderTakesFiles(folder, error)) return false;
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

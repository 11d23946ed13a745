#include "files/base/BaseStamp.h"

#include <ctime>
#include <iomanip>
#include <locale>
#include <sstream>

namespace galopex {

namespace {

// The user's regional formats; a broken locale setting falls back to the plain one.
std::locale userLocale() {
    try {
        return std::locale("");
    } catch (const std::runtime_error&) {
        return std::locale::classic();
    }
}

std::string formatted(const std::tm& moment, const char* format) {
    std::ostringstream out;
    out.imbue(userLocale());
    out << std::put_time(&moment, format);
    return out.str();
}

}  // namespace

BaseStamp localBaseStamp() {
    std::time_t now = std::time(nullptr);
    std::tm local{};
    localtime_r(&now, &local);
    return {formatted(local, "%x"), formatted(local, "%X")};
}

}  // namespace galopex

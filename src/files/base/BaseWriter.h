#pragma once

#include <string>

#include "core/Session.h"
#include "files/base/BaseStamp.h"

namespace galopex {

// What the window shows when a base could not be saved.
inline constexpr const char* kBaseSaveFailedMessage =
    "ERROR AL GUARDAR EL FICHERO, FICHERO NO GUARDADO";

// The base document as the program writes it: one element per line, CR LF line ends.
std::string buildBaseText(const Session& session, const std::string& date, const std::string& time);

// Stores the base at `path`, replacing any file there only once the new one is complete.
// On failure returns false with the reason in `error`.
bool saveBase(const Session& session, const std::string& path, std::string& error,
              const BaseStamp& stamp = localBaseStamp());

// saveBase, then, only on success, shows `displayName` as the base's name and marks the
// combination saved.
bool saveBaseAs(Session& session, const std::string& path, const std::string& displayName,
                std::string& error, const BaseStamp& stamp = localBaseStamp());

}  // namespace galopex

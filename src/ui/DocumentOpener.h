#pragma once

#include <string>

#include "core/Notifier.h"

namespace galopex {

// Opens a file with the system's viewer for its type (reports, the manual) without waiting.
// Returns false when the system says it could not.
class DocumentOpener {
  public:
    virtual ~DocumentOpener() = default;
    virtual bool open(const std::string& path) = 0;
};

// Opens a report just written; tells the user when the system could not.
inline void openWrittenReport(DocumentOpener& opener, Notifier& notifier, const std::string& path) {
    if (!opener.open(path))
        notifier.error(
            "ERROR AL GENERAR EL FICHERO EN EL BLOC DE NOTAS (no se ha podido abrir el visor de "
            "textos)");
}

}  // namespace galopex

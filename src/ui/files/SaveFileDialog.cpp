/*
 * Builds the save dialog listing every file. On confirm it takes any non-empty name, unless that
 * name is a folder or an existing entry the user declines to overwrite. Each refusal shows a
 * message first.
 */
#include "ui/files/SaveFileDialog.h"

#include <cerrno>
#include <filesystem>

#include "core/SystemErrorText.h"
#include "ui/files/FileDialogPanel.h"
#include "ui/messages/MessageBoxes.h"

namespace galopex {

SaveFileDialog::SaveFileDialog(AppState& state, MessageBoxes& boxes, QWidget* parent)
    : FileDialogFrame(state, boxes, QStringLiteral("frmGuardarGenerico"),
                      QStringLiteral("&Guardar"), QStringLiteral("cmdGuardar"), parent) {
    panel()->setPattern(QStringLiteral("*.*"));
}

void SaveFileDialog::proposeName(const QString& name) {
    panel()->setTypedName(name);
    panel()->focusName();
}

void SaveFileDialog::confirm() {
    const QString name = panel()->typedName();
    // Only an empty name is caught here, before the filesystem is touched.
    if (name.isEmpty()) {
        boxes().warning("INTRODUZCA UN NOMBRE DE FICHERO");
        panel()->focusName();
        return;
    }
    if (mayWrite(name)) choose(name);
}

bool SaveFileDialog::mayWrite(const QString& name) {
    try {
        // A folder cannot be written over: asking would only lead to a failed save.
        if (holdsFolder(panel()->folder(), name)) {
            boxes().error("ERROR AL GUARDAR EL FICHERO (" + systemErrorText(EISDIR) + ")");
            panel()->focusName();
            return false;
        }
        // A free name passes at once; an existing non-folder entry depends on the user's answer.
        return !holdsEntry(panel()->folder(), name) ||
               boxes().ask("EL FICHERO YA EXISTE, ¿ DESEA SOBREESCRIBIRLO ?");
    } catch (const std::filesystem::filesystem_error& failure) {
        boxes().error("ERROR AL GUARDAR EL FICHERO (" + systemErrorText(failure.code().value()) +
                      ")");
        return false;
    }
}

}  // namespace galopex

/*
 * Builds the open dialog on the shared frame and adds an extension filter list under the file
 * list, whose choice sets the panel's pattern. On confirm, only a typed name that is an existing
 * file in the shown folder is chosen; otherwise a message shows and focus returns to the name box.
 */
#include "ui/files/OpenFileDialog.h"

#include <QComboBox>
#include <filesystem>

#include "core/SystemErrorText.h"
#include "ui/files/FileDialogPanel.h"
#include "ui/messages/MessageBoxes.h"

namespace galopex {

OpenFileDialog::OpenFileDialog(AppState& state, MessageBoxes& boxes, QWidget* parent)
    : FileDialogFrame(state, boxes, QStringLiteral("frmCargaGenerica"), QStringLiteral("&Abrir"),
                      QStringLiteral("cmdAbrir"), parent),
      filters_(new QComboBox(this)) {
    filters_->setObjectName(QStringLiteral("cboExtensiones"));
    filters_->addItems({QStringLiteral("*.*"), QStringLiteral("*.txt"), QStringLiteral("*.xml"),
                        QStringLiteral("*.asc")});
    // The default filter is index 2, "*.xml". A later selectFilter call refilters through the
    // connection made below.
    filters_->setCurrentIndex(2);
    // Set by hand because the currentIndexChanged connection does not exist yet.
    panel()->setPattern(filters_->currentText());
    panel()->placeBelowFiles(filters_);
    connect(filters_, &QComboBox::currentIndexChanged, this,
            [this] { panel()->setPattern(filters_->currentText()); });
    panel()->focusName();
}

void OpenFileDialog::selectFilter(int index) {
    filters_->setCurrentIndex(index);
}

void OpenFileDialog::confirm() {
    const QString name = panel()->typedName();
    if (!nameIsAFile(name)) {
        panel()->focusName();
        return;
    }
    choose(name);
}

// An empty name, a folder or nothing of that name all warn. A filesystem failure shows the
// system's error text instead, and both paths return false.
bool OpenFileDialog::nameIsAFile(const QString& name) {
    try {
        if (!name.isEmpty() && holdsFile(panel()->folder(), name)) return true;
        boxes().warning("NO EXISTE NINGUN FICHERO CON ESE NOMBRE");
    } catch (const std::filesystem::filesystem_error& failure) {
        boxes().error("ERROR AL LEER EL FICHERO (" + systemErrorText(failure.code().value()) + ")");
    }
    return false;
}

}  // namespace galopex

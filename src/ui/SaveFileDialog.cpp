/*
 * Builds a modal save dialog on a FileDialogPanel that shows every file. It records the chosen
 * folder, volume and name in AppState only once the name is non-empty and is either new or
 * confirmed for overwriting. The starting folder and volume are copied at construction so reject
 * can restore them. proposeName fills in and focuses the name field, and is meant to be called
 * before the dialog runs.
 */
#include "ui/SaveFileDialog.h"

#include <QHBoxLayout>
#include <QPushButton>
#include <QVBoxLayout>
#include <filesystem>

#include "core/AppState.h"
#include "ui/FileDialogPanel.h"
#include "ui/MessageBoxes.h"

namespace galopex {

SaveFileDialog::SaveFileDialog(AppState& state, MessageBoxes& boxes, QWidget* parent)
    : QDialog(parent),
      state_(state),
      boxes_(boxes),
      startDir_(state.fileDialogDir),
      startDrive_(state.fileDialogDrive),
      panel_(new FileDialogPanel(this)) {
    setObjectName(QStringLiteral("frmGuardarGenerico"));
    panel_->setPattern(QStringLiteral("*.*"));
    panel_->showFolder(QString::fromStdString(state.fileDialogDir));

    auto* saveButton = new QPushButton(QStringLiteral("&Guardar"), this);
    saveButton->setObjectName(QStringLiteral("cmdGuardar"));
    saveButton->setDefault(true);
    auto* cancelButton = new QPushButton(QStringLiteral("&Cancelar"), this);
    cancelButton->setObjectName(QStringLiteral("cmdCancelar"));

    auto* buttons = new QVBoxLayout;
    buttons->addWidget(saveButton);
    buttons->addWidget(cancelButton);
    buttons->addStretch();
    auto* layout = new QHBoxLayout(this);
    layout->addWidget(panel_, 1);
    layout->addLayout(buttons);
    resize(600, 360);

    connect(saveButton, &QPushButton::clicked, this, &SaveFileDialog::saveUnderChosenName);
    connect(cancelButton, &QPushButton::clicked, this, &SaveFileDialog::reject);
    connect(panel_, &FileDialogPanel::fileChosen, this, &SaveFileDialog::saveUnderChosenName);
    panel_->focusName();
}

void SaveFileDialog::proposeName(const QString& name) {
    panel_->setTypedName(name);
    panel_->focusName();
}

void SaveFileDialog::saveUnderChosenName() {
    const QString name = panel_->typedName();
    // An empty name gets its own warning before any filesystem lookup is made.
    if (name.isEmpty()) {
        boxes_.warning("INTRODUZCA UN NOMBRE DE FICHERO");
        panel_->focusName();
        return;
    }
    // AppState is only touched after mayWrite agrees, so a refused overwrite leaves it unchanged
    // and keeps the dialog open.
    if (!mayWrite(name)) return;
    state_.fileDialogDir = panel_->folder().toStdString();
    state_.fileDialogDrive = panel_->volumeRoot().toStdString();
    state_.fileDialogName = name.toStdString();
    accept();
}

// When no entry of that name exists, the save goes ahead without a question. Otherwise the user's
// answer to ask decides. A filesystem error during the lookup is reported with the system's
// message and counts as a refusal.
bool SaveFileDialog::mayWrite(const QString& name) {
    try {
        return !holdsEntry(panel_->folder(), name) ||
               boxes_.ask("EL FICHERO YA EXISTE, ¿ DESEA SOBREESCRIBIRLO ?");
    } catch (const std::filesystem::filesystem_error& failure) {
        boxes_.error("ERROR AL GUARDAR EL FICHERO (" + failure.code().message() + ")");
        return false;
    }
}

// Puts back the folder and volume copied at construction and empties the name, so after a cancel
// the caller finds fileDialogName empty.
void SaveFileDialog::reject() {
    state_.fileDialogDir = startDir_;
    state_.fileDialogDrive = startDrive_;
    state_.fileDialogName.clear();
    QDialog::reject();
}

}  // namespace galopex

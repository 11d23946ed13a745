/*
 * Builds a modal dialog for opening a file around a FileDialogPanel and a combo of extension
 * filters. It writes the chosen folder, volume and name into AppState only when the typed name is
 * an existing file in the panel's folder. The starting folder and volume are copied at
 * construction so reject can put them back. Opening is reached from the button and from the
 * panel's fileChosen signal; both paths end in openChosenFile.
 */
#include "ui/OpenFileDialog.h"

#include <QComboBox>
#include <QHBoxLayout>
#include <QPushButton>
#include <QVBoxLayout>
#include <filesystem>

#include "core/AppState.h"
#include "ui/FileDialogPanel.h"
#include "ui/MessageBoxes.h"

namespace galopex {

OpenFileDialog::OpenFileDialog(AppState& state, MessageBoxes& boxes, QWidget* parent)
    : QDialog(parent),
      state_(state),
      boxes_(boxes),
      startDir_(state.fileDialogDir),
      startDrive_(state.fileDialogDrive),
      panel_(new FileDialogPanel(this)),
      filters_(new QComboBox(this)) {
    setObjectName(QStringLiteral("frmCargaGenerica"));
    filters_->setObjectName(QStringLiteral("cboExtensiones"));
    filters_->addItems({QStringLiteral("*.*"), QStringLiteral("*.txt"), QStringLiteral("*.xml"),
                        QStringLiteral("*.asc")});
    filters_->setCurrentIndex(2);
    // Index 2 is "*.xml". The pattern is passed to the panel by hand here because the
    // currentIndexChanged connection is only made further down, so setting the index did not reach
    // the panel.
    panel_->setPattern(filters_->currentText());
    panel_->placeBelowFiles(filters_);
    panel_->showFolder(QString::fromStdString(state.fileDialogDir));

    auto* openButton = new QPushButton(QStringLiteral("&Abrir"), this);
    openButton->setObjectName(QStringLiteral("cmdAbrir"));
    openButton->setDefault(true);
    auto* cancelButton = new QPushButton(QStringLiteral("&Cancelar"), this);
    cancelButton->setObjectName(QStringLiteral("cmdCancelar"));

    auto* buttons = new QVBoxLayout;
    buttons->addWidget(openButton);
    buttons->addWidget(cancelButton);
    buttons->addStretch();
    auto* layout = new QHBoxLayout(this);
    layout->addWidget(panel_, 1);
    layout->addLayout(buttons);
    resize(600, 360);

    connect(filters_, &QComboBox::currentIndexChanged, this,
            [this] { panel_->setPattern(filters_->currentText()); });
    connect(openButton, &QPushButton::clicked, this, &OpenFileDialog::openChosenFile);
    connect(cancelButton, &QPushButton::clicked, this, &OpenFileDialog::reject);
    connect(panel_, &FileDialogPanel::fileChosen, this, &OpenFileDialog::openChosenFile);
    panel_->focusName();
}

void OpenFileDialog::selectFilter(int index) {
    filters_->setCurrentIndex(index);
}

void OpenFileDialog::openChosenFile() {
    const QString name = panel_->typedName();
    // On an empty or missing name the dialog stays open with focus back on the name field.
    // nameIsAFile has already told the user why.
    if (!nameIsAFile(name)) {
        panel_->focusName();
        return;
    }
    // AppState is written only after the check has passed, so a failed attempt leaves it as it
    // was.
    state_.fileDialogDir = panel_->folder().toStdString();
    state_.fileDialogDrive = panel_->volumeRoot().toStdString();
    state_.fileDialogName = name.toStdString();
    accept();
}

// Returns true only for a non-empty name that holdsFile finds in the panel's folder. A filesystem
// error during the check is reported with the system's message instead of the not-found warning,
// and the result is false.
bool OpenFileDialog::nameIsAFile(const QString& name) {
    try {
        if (!name.isEmpty() && holdsFile(panel_->folder(), name)) return true;
        boxes_.warning("NO EXISTE NINGUN FICHERO CON ESE NOMBRE");
    } catch (const std::filesystem::filesystem_error& failure) {
        boxes_.error("ERROR AL LEER EL FICHERO (" + failure.code().message() + ")");
    }
    return false;
}

void OpenFileDialog::reject() {
    state_.fileDialogDir = startDir_;
    state_.fileDialogDrive = startDrive_;
    state_.fileDialogName.clear();
    QDialog::reject();
}

}  // namespace galopex

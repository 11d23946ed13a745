/*
 * Base of the open and save dialogs: a FileDialogPanel beside confirm and cancel buttons, over the
 * exchange values in AppState. The constructor remembers the starting folder and volume for reject
 * to restore; choose stores the panel's folder, that folder's volume and the given name, then
 * accepts.
 */
#include "ui/files/FileDialogFrame.h"

#include <QHBoxLayout>
#include <QPushButton>
#include <QVBoxLayout>

#include "core/AppState.h"
#include "ui/files/FileDialogPanel.h"
#include "ui/messages/MessageBoxes.h"

namespace galopex {

FileDialogFrame::FileDialogFrame(AppState& state, MessageBoxes& boxes, const QString& objectName,
                                 const QString& confirmCaption, const QString& confirmName,
                                 QWidget* parent)
    : QDialog(parent),
      state_(state),
      boxes_(boxes),
      startDir_(state.fileDialogDir),
      startDrive_(state.fileDialogDrive),
      panel_(new FileDialogPanel(this)) {
    setObjectName(objectName);
    panel_->showFolder(QString::fromStdString(state.fileDialogDir));

    auto* confirmButton = new QPushButton(confirmCaption, this);
    confirmButton->setObjectName(confirmName);
    // As the default button, confirm also answers Enter in the name box.
    confirmButton->setDefault(true);
    auto* cancelButton = new QPushButton(QStringLiteral("&Cancelar"), this);
    cancelButton->setObjectName(QStringLiteral("cmdCancelar"));

    auto* buttons = new QVBoxLayout;
    buttons->addWidget(confirmButton);
    buttons->addWidget(cancelButton);
    buttons->addStretch();
    auto* layout = new QHBoxLayout(this);
    layout->addWidget(panel_, 1);
    layout->addLayout(buttons);
    resize(600, 360);

    // The lambda reaches the subclass's confirm at click time, once the derived dialog is fully
    // built.
    connect(confirmButton, &QPushButton::clicked, this, [this] { confirm(); });
    connect(cancelButton, &QPushButton::clicked, this, &FileDialogFrame::reject);
    connect(panel_, &FileDialogPanel::fileChosen, this, [this] { confirm(); });
    panel_->focusName();
}

void FileDialogFrame::choose(const QString& name) {
    state_.fileDialogDir = panel_->folder().toStdString();
    state_.fileDialogDrive = panel_->volumeRoot().toStdString();
    state_.fileDialogName = name.toStdString();
    accept();
}

void FileDialogFrame::reject() {
    // Put back even when the user browsed elsewhere, so cancelling leaves the folder and volume as
    // they were, with an empty name.
    state_.fileDialogDir = startDir_;
    state_.fileDialogDrive = startDrive_;
    state_.fileDialogName.clear();
    QDialog::reject();
}

}  // namespace galopex

/*
 * Runs the open and save dialogs over a shared AppState. prepareFileDialog sets the start folder,
 * its volume root and an empty name. The dialog then runs modally, and each ask method returns
 * whatever state.fileDialogName holds once exec() ends.
 */
#include "ui/files/GenericFileChooser.h"

#include <QDir>
#include <QFileInfo>
#include <QStorageInfo>

#include "core/AppState.h"
#include "ui/files/OpenFileDialog.h"
#include "ui/files/SaveFileDialog.h"

namespace galopex {

void prepareFileDialog(AppState& state) {
    const QString previous = QString::fromStdString(state.fileDialogDir);
    // With no previous folder, or one that is no longer a directory, the working directory is
    // used. An existing one is made absolute and cleaned, so "/a/b/../c" becomes "/a/c".
    const QString folder = !previous.isEmpty() && QFileInfo(previous).isDir()
                               ? QDir::cleanPath(QFileInfo(previous).absoluteFilePath())
                               : QDir::currentPath();
    state.fileDialogDir = folder.toStdString();
    state.fileDialogDrive = QStorageInfo(folder).rootPath().toStdString();
    // Cleared, so the name returned stays empty unless the dialog sets one.
    state.fileDialogName.clear();
}

std::string GenericFileChooser::askFileToOpen(AppState& state, const std::string& title,
                                              int filterIndex) {
    prepareFileDialog(state);
    OpenFileDialog dialog(state, boxes_, parent_);
    dialog.setWindowTitle(QString::fromStdString(title));
    dialog.selectFilter(filterIndex);
    dialog.exec();
    return state.fileDialogName;
}

std::string GenericFileChooser::askFileToSave(AppState& state, const std::string& title,
                                              const std::string& proposedName) {
    prepareFileDialog(state);
    SaveFileDialog dialog(state, boxes_, parent_);
    dialog.setWindowTitle(QString::fromStdString(title));
    dialog.proposeName(QString::fromStdString(proposedName));
    dialog.exec();
    return state.fileDialogName;
}

}  // namespace galopex

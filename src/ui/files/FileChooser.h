#pragma once

#include <filesystem>
#include <string>

#include "core/AppState.h"

namespace galopex {

// The generic open and save dialogs as the main window uses them. Each call sets
// fileDialogDir (to the folder the dialog starts in), fileDialogDrive and an empty
// fileDialogName, shows the dialog, and returns the chosen name (empty when cancelled) as
// left in fileDialogName; the chosen folder is left in fileDialogDir. Tests answer without a
// window.
class FileChooser {
  public:
    virtual ~FileChooser() = default;
    // filterIndex: 0 "*.*", 1 "*.txt", 2 "*.xml", 3 "*.asc".
    virtual std::string chooseFileToOpen(AppState& state, const std::string& title,
                                         int filterIndex) = 0;
    virtual std::string chooseFileToSave(AppState& state, const std::string& title,
                                         const std::string& proposedName) = 0;
};

// The file a dialog chose: fileDialogName in the folder it left in fileDialogDir.
inline std::string chosenFilePath(const AppState& state) {
    if (state.fileDialogDir.empty()) return state.fileDialogName;
    return (std::filesystem::path(state.fileDialogDir) / state.fileDialogName).string();
}

}  // namespace galopex

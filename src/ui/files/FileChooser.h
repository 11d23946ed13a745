#pragma once

#include <filesystem>
#include <string>

#include "core/AppState.h"

namespace galopex {

// What a file dialog chose: the name as typed or picked and the full path to use. Both are
// empty when the user cancelled.
struct ChosenFile {
    std::string name;
    std::string path;

    bool cancelled() const { return name.empty(); }
};

// The generic open and save dialogs as the main window uses them. Each call sets
// fileDialogDir (to the folder the dialog starts in), fileDialogDrive and an empty
// fileDialogName, shows the dialog, and returns the chosen file; the chosen name is left in
// fileDialogName and its folder in fileDialogDir. Tests answer without a window.
class FileChooser {
  public:
    virtual ~FileChooser() = default;
    // filterIndex: 0 "*.*", 1 "*.txt", 2 "*.xml", 3 "*.asc".
    ChosenFile chooseFileToOpen(AppState& state, const std::string& title, int filterIndex) {
        return chosen(state, askFileToOpen(state, title, filterIndex));
    }
    ChosenFile chooseFileToSave(AppState& state, const std::string& title,
                                const std::string& proposedName) {
        return chosen(state, askFileToSave(state, title, proposedName));
    }

  protected:
    // Show the dialog and return the chosen name as left in fileDialogName.
    virtual std::string askFileToOpen(AppState& state, const std::string& title,
                                      int filterIndex) = 0;
    virtual std::string askFileToSave(AppState& state, const std::string& title,
                                      const std::string& proposedName) = 0;

  private:
    // The name in the folder the dialog left in fileDialogDir.
    static ChosenFile chosen(const AppState& state, const std::string& name) {
        if (name.empty()) return {};
        if (state.fileDialogDir.empty()) return {name, name};
        return {name, (std::filesystem::path(state.fileDialogDir) / name).string()};
    }
};

}  // namespace galopex

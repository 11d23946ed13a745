/*
 * Both asks note their arguments, then share one answer step that writes the folder, its first
 * character as the drive, and the chosen name into AppState as a real dialog would, and return
 * that name.
 */
#pragma once

#include <deque>
#include <string>

#include "core/AppState.h"
#include "ui/files/FileChooser.h"

namespace galopex::test {

// Answers the file dialogs with the next queued name in `folder` (empty: cancelled) and keeps
// what the window asked for.
class FakeFileChooser : public FileChooser {
  public:
    std::string askFileToOpen(AppState& state, const std::string& title, int filterIndex) override {
        lastTitle = title;
        lastFilter = filterIndex;
        return answer(state);
    }
    std::string askFileToSave(AppState& state, const std::string& title,
                              const std::string& proposedName) override {
        lastTitle = title;
        lastProposed = proposedName;
        return answer(state);
    }

    std::string folder;
    std::deque<std::string> names;
    std::string lastTitle;
    std::string lastProposed;
    int lastFilter = -1;
    int calls = 0;

  private:
    // Each call takes at most one queued name; once the queue is empty every call returns an empty
    // name but still sets the folder fields, and calls counts every ask, cancelled or not.
    std::string answer(AppState& state) {
        ++calls;
        state.fileDialogDir = folder;
        state.fileDialogDrive = folder.substr(0, 1);
        state.fileDialogName.clear();
        if (!names.empty()) {
            state.fileDialogName = names.front();
            names.pop_front();
        }
        return state.fileDialogName;
    }
};

}  // namespace galopex::test

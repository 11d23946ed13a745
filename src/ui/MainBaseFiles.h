#pragma once

#include <QObject>
#include <string>

namespace galopex {

class DocumentOpener;
class FileChooser;
class MainCalculation;
class Session;
class MessageBoxes;

// The file buttons of the main window: the XML base (save, load), the ASCII import, the bets
// saved or viewed as ASCII lines (written on the worker, however long the list), and the
// summary report. Each asks for its file, calls the
// engine and says when the session changed.
class MainBaseFiles : public QObject {
    Q_OBJECT

  public:
    // The bets are saved and viewed on the worker of `runner`, the window locked meanwhile.
    MainBaseFiles(Session& session, MessageBoxes& boxes, FileChooser& chooser,
                  DocumentOpener& opener, MainCalculation& runner, QObject* parent = nullptr);

    void saveBase();
    void openBase();
    void importBets();
    void saveBets();
    void viewBets();
    void showSummary();

  signals:
    void sessionChanged();

  private:
    // The chosen file: fileDialogName in the folder the dialog left in fileDialogDir.
    std::string chosenPath() const;

    Session& session_;
    MessageBoxes& boxes_;
    FileChooser& chooser_;
    DocumentOpener& opener_;
    MainCalculation& runner_;
};

}  // namespace galopex

#pragma once

#include <QObject>
#include <string>

namespace galopex {

class DocumentOpener;
class FileChooser;
class JobWorker;
class Session;
class MessageBoxes;

// The file buttons of the main window: the XML base (save, load), the ASCII import, the bets
// saved or viewed as ASCII lines, and the summary report. Each asks for its file, calls the
// engine and says when the session changed. The import and the bet lines, slow on a slow disk
// or a long list, run on the window's worker; the window shows the session when it is done.
class MainBaseFiles : public QObject {
    Q_OBJECT

  public:
    // The import and the bets saved or viewed run on `worker`, the window locked meanwhile.
    MainBaseFiles(Session& session, MessageBoxes& boxes, FileChooser& chooser,
                  DocumentOpener& opener, JobWorker& worker, QObject* parent = nullptr);

    void saveBase();
    void openBase();
    void importBets();
    void saveBets();
    void viewBets();
    void showSummary();

  signals:
    void sessionChanged();

  private:
    // The final list can be written out; false after telling the user why not.
    bool finalListReady();

    Session& session_;
    MessageBoxes& boxes_;
    FileChooser& chooser_;
    DocumentOpener& opener_;
    JobWorker& worker_;
};

}  // namespace galopex

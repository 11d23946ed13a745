#pragma once

#include <QDialog>
#include <QStyle>
#include <array>

#include "checking/ScrutinyPages.h"
#include "checking/ScrutinyResult.h"
#include "checking/WinningColumn.h"
#include "core/Positions.h"

class QComboBox;
class QLabel;
class QLineEdit;
class QPlainTextEdit;
class QToolButton;

namespace galopex {

class DocumentOpener;
class Session;
class MessageBoxes;
class ScrutinyBetGrid;

// frmEscrutar, "ESCRUTAR": checks bets 1..finalCount of the final list against the winning
// column chosen in its lists, shows them six at a time with every hit and miss coloured, the
// bets per prize category, and writes the prizes report. Opens on the main window's winning
// column and hands its choice back when it closes.
class ScrutinyWindow : public QDialog {
    Q_OBJECT

  public:
    static const QColor kCovered;
    static const QColor kNotCovered;

    ScrutinyWindow(Session& session, MessageBoxes& boxes, DocumentOpener& opener,
                   QWidget* parent = nullptr);

    // cmdComprobar: the forecast coverage, the check of every bet, the summary and page 1.
    void check();
    // cmdVerBoletosPremiados: checks again, then writes and opens the prizes report.
    void showPrizesReport();

    // Every way of closing hands the chosen column back to the main window's lists.
    void done(int result) override;

  private:
    QWidget* buildWinningColumn();
    QWidget* buildPageArea();
    QWidget* buildNavigation();
    QWidget* buildSummary();
    QWidget* buildCommands();
    QToolButton* makeNavigationButton(const char* name, const char* tip,
                                      QStyle::StandardPixmap icon,
                                      void (ScrutinyPages::*turnPage)());

    void chooseWinningHorse(int p, int index);
    void showCoverage();
    void showPage();
    void goToBet();

    Session& session_;
    MessageBoxes& boxes_;
    DocumentOpener& opener_;
    int32_t betCount_;
    ScrutinyResult result_;
    // The column the shown categories were found with: a choice not yet checked does not
    // recolour the pages.
    WinningColumn checkedColumn_{};
    ScrutinyPages pages_;

    std::array<QComboBox*, kPositions + 1> lists_{};
    std::array<QLabel*, kPositions + 1> coverage_{};
    ScrutinyBetGrid* grid_ = nullptr;
    QLabel* range_ = nullptr;
    QToolButton* back_ = nullptr;
    QToolButton* advance_ = nullptr;
    QLineEdit* goTo_ = nullptr;
    QPlainTextEdit* prizes_ = nullptr;
};

}  // namespace galopex

#pragma once

#include <QDialog>
#include <array>

#include "core/GroupsFilter.h"

class QLabel;
class QLineEdit;
class QListWidget;
class QPushButton;

namespace galopex {

class PageHeader;

class Session;
class MessageBoxes;
struct ChooserRequest;

// frmFiltroGrupos: one group of the groups condition at a time, GroupsFilter.current, from group
// 1, on a copy of the session's groups that groups() hands back. The horses and the accepted
// hits are picked with the number chooser, the race-5 pairs with the group twins editor. A group
// left half made (horses without hits, or hits without horses) cannot be left.
class GroupsDialog : public QDialog {
    Q_OBJECT

  public:
    GroupsDialog(Session& session, MessageBoxes& boxes, QWidget* parent = nullptr);

    void done(int result) override;
    // The groups as edited, the last group shown as the current one.
    const GroupsFilter& groups() const { return groups_; }

  signals:
    // The horses or the pairs of a group were picked: the groups condition goes on.
    void groupsSwitchedOn();

  private:
    QWidget* buildHeader();
    QWidget* buildRaces();
    QWidget* buildPairs();
    QWidget* buildHits();

    void modifyRace(int r);
    void clearRace(int r);
    void modifyPairs();
    void clearPairs();
    void modifyHits();
    void move(int step);
    // Shows the number chooser over this window and waits for it.
    void choose(const ChooserRequest& request);
    bool groupIsValid();
    void showGroup();

    Session& session_;
    MessageBoxes& boxes_;
    GroupsFilter groups_;

    PageHeader* header_ = nullptr;
    std::array<QLineEdit*, GroupsFilter::kRaces + 1> races_{};
    QListWidget* pairs_ = nullptr;
    QLineEdit* hits_ = nullptr;
};

}  // namespace galopex

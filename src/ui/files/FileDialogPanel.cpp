/*
 * A file browser panel: name box, file list, folder tree and volume list. showFolder is the hub:
 * it settles on an existing folder, records it as the last one seen on its volume, sets the volume
 * list without firing its signals, and refills the tree and the file list. Double click or Enter
 * in the tree and a choice in the volume list lead back to showFolder; clicks and keyboard moves
 * in the file list copy names into the name box, and a double click also emits fileChosen.
 */
#include "ui/files/FileDialogPanel.h"

#include <QComboBox>
#include <QDir>
#include <QFileInfo>
#include <QGridLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QSignalBlocker>
#include <QStorageInfo>
#include <QStyle>
#include <QTreeWidget>
#include <algorithm>
#include <filesystem>

namespace galopex {

namespace {

// The folder itself when it exists, else its nearest existing parent.
QString existingFolder(const QString& path) {
    QString folder = QDir::cleanPath(QDir(path).absolutePath());
    // Example: for /a/b/c where only /a exists, the loop steps to /a/b, then to /a; at a root the
    // parent equals the path, which ends the loop even when nothing exists.
    while (!QFileInfo(folder).isDir()) {
        const QString parent = QFileInfo(folder).absolutePath();
        if (parent == folder) break;
        folder = parent;
    }
    return folder;
}

// From the file system root down to the folder.
QStringList foldersDownTo(const QString& folder) {
    QStringList chain;
    QDir dir(folder);
    // The do loop puts at least the folder itself in the chain, and cdUp failing at a root also
    // stops it; /usr/share gives /, /usr, /usr/share.
    do {
        chain.prepend(dir.absolutePath());
    } while (!dir.isRoot() && dir.cdUp());
    return chain;
}

// A tree always open, so it draws no expand and collapse marks.
class AlwaysOpenTree : public QTreeWidget {
  public:
    using QTreeWidget::QTreeWidget;

  protected:
    // Drawing nothing in the branch area hides the expand and collapse marks.
    void drawBranches(QPainter*, const QRect&, const QModelIndex&) const override {}
};

QTreeWidgetItem* folderItem(const QString& path, const QIcon& icon) {
    const QString name = QFileInfo(path).fileName();
    // A root has no file name, so it shows its whole path; the full path is kept under
    // Qt::UserRole for folderActivated.
    auto* item = new QTreeWidgetItem({name.isEmpty() ? path : name});
    item->setIcon(0, icon);
    item->setData(0, Qt::UserRole, path);
    return item;
}

bool isReadableVolume(const QString& root) {
    const QStorageInfo volume(root);
    const QFileInfo folder(root);
    // A volume counts only when it is valid and ready and its root is a readable folder.
    return volume.isValid() && volume.isReady() && folder.isDir() && folder.isReadable();
}

std::filesystem::path entryPath(const QString& folder, const QString& name) {
    return std::filesystem::path(folder.toStdString()) / name.toStdString();
}

}  // namespace

FileDialogPanel::FileDialogPanel(QWidget* parent) : QWidget(parent) {
    buildControls();
    fillVolumes();
    // activated fires only on the user's choice, never on setCurrentIndex.
    connect(drives_, &QComboBox::activated, this, &FileDialogPanel::chooseVolume);
    connect(folders_, &QTreeWidget::itemDoubleClicked, this, &FileDialogPanel::folderActivated);
    folders_->installEventFilter(this);
    connect(files_, &QListWidget::itemClicked, this, &FileDialogPanel::fileClicked);
    // Walking the list with the keyboard picks names too; a refill of the list does not.
    connect(files_, &QListWidget::currentItemChanged, this, [this](QListWidgetItem* item) {
        if (files_->hasFocus()) fileClicked(item);
    });
    connect(files_, &QListWidget::itemDoubleClicked, this, [this](QListWidgetItem* item) {
        // The name is copied before fileChosen, so the handler finds the double-clicked name in
        // the box.
        fileClicked(item);
        emit fileChosen();
    });
}

void FileDialogPanel::buildControls() {
    name_ = new QLineEdit(this);
    name_->setObjectName(QStringLiteral("txtFichero"));
    files_ = new QListWidget(this);
    files_->setObjectName(QStringLiteral("File1"));
    // Like the folder lists our users know: the way down from the root, then the subfolders,
    // always open, each level indented.
    folders_ = new AlwaysOpenTree(this);
    folders_->setObjectName(QStringLiteral("Dir1"));
    folders_->setHeaderHidden(true);
    folders_->setRootIsDecorated(false);
    folders_->setItemsExpandable(false);
    folders_->setIndentation(14);
    drives_ = new QComboBox(this);
    drives_->setObjectName(QStringLiteral("Drive1"));
    folderPath_ = new QLabel(this);
    folderPath_->setTextFormat(Qt::PlainText);
    // A long path must not widen the dialog; the tool tip shows it whole.
    folderPath_->setSizePolicy(QSizePolicy::Ignored, QSizePolicy::Preferred);

    layOutControls();
}

void FileDialogPanel::layOutControls() {
    auto* nameLabel = new QLabel(QStringLiteral("Fichero:"), this);
    auto* foldersLabel = new QLabel(QStringLiteral("Directorios:"), this);
    auto* drivesLabel = new QLabel(QStringLiteral("Unidades:"), this);
    nameLabel->setBuddy(name_);
    foldersLabel->setBuddy(folders_);
    drivesLabel->setBuddy(drives_);

    grid_ = new QGridLayout(this);
    grid_->setContentsMargins(0, 0, 0, 0);
    grid_->addWidget(nameLabel, 0, 0);
    grid_->addWidget(name_, 1, 0);
    grid_->addWidget(files_, 2, 0, 3, 1);
    grid_->addWidget(foldersLabel, 0, 1);
    grid_->addWidget(folderPath_, 1, 1);
    grid_->addWidget(folders_, 2, 1);
    grid_->addWidget(drivesLabel, 3, 1);
    grid_->addWidget(drives_, 4, 1);
    // The two lists share the width evenly, whatever their contents ask for.
    for (QWidget* list : {static_cast<QWidget*>(files_), static_cast<QWidget*>(folders_)}) {
        list->setSizePolicy(QSizePolicy::Ignored, QSizePolicy::Expanding);
        list->setMinimumWidth(180);
    }
    grid_->setRowStretch(2, 1);
    grid_->setColumnStretch(0, 1);
    grid_->setColumnStretch(1, 1);
}

void FileDialogPanel::placeBelowFiles(QWidget* widget) {
    // The file list gives up the last row so the control lines up with Drive1.
    grid_->removeWidget(files_);
    // Spanning two rows instead of three frees row 4 of column 0 for the widget.
    grid_->addWidget(files_, 2, 0, 2, 1);
    grid_->addWidget(widget, 4, 0);
}

void FileDialogPanel::fillVolumes() {
    QList<QStorageInfo> volumes = QStorageInfo::mountedVolumes();
    std::sort(volumes.begin(), volumes.end(), [](const QStorageInfo& a, const QStorageInfo& b) {
        return a.rootPath() < b.rootPath();
    });
    for (const QStorageInfo& volume : volumes) {
        // Invalid volumes and roots that are not folders are left out; the rest appear sorted by
        // root path.
        if (!volume.isValid() || !QFileInfo(volume.rootPath()).isDir()) continue;
        const QString label = volume.name();
        const QString text = label.isEmpty()
                                 ? volume.rootPath()
                                 : volume.rootPath() + QStringLiteral(" [%1]").arg(label);
        // The root path is the item's data, which volumeIndex searches and chooseVolume reads.
        drives_->addItem(style()->standardIcon(QStyle::SP_DriveHDIcon), text, volume.rootPath());
    }
}

int FileDialogPanel::volumeIndex(const QString& root) {
    int index = drives_->findData(root);
    // A volume missing from the list, such as one mounted after it was filled, is appended so the
    // list can still show it.
    if (index < 0) {
        drives_->addItem(style()->standardIcon(QStyle::SP_DriveHDIcon), root, root);
        index = drives_->count() - 1;
    }
    return index;
}

QString FileDialogPanel::volumeRoot() const {
    // Only meaningful once showFolder has set folder_.
    return QStorageInfo(folder_).rootPath();
}

void FileDialogPanel::chooseVolume(int index) {
    const QString root = drives_->itemData(index).toString();
    if (!isReadableVolume(root)) {
        // Nothing to read there: the list goes back to the volume of the folder shown.
        const QSignalBlocker quiet(drives_);
        drives_->setCurrentIndex(volumeIndex(volumeRoot()));
        return;
    }
    // A volume seen before reopens at its last folder, otherwise at its root; a folder removed
    // since then gives way to its nearest existing parent.
    showFolder(lastFolderOnVolume_.value(root, root));
}

void FileDialogPanel::showFolder(const QString& path) {
    // Set first, since volumeRoot reads folder_.
    folder_ = existingFolder(path);
    const QString root = volumeRoot();
    // Replaces any earlier entry, so only the latest folder per volume is kept.
    lastFolderOnVolume_.insert(root, folder_);
    {
        // Blocked so this programmatic change emits none of the list's signals; the braces end the
        // blocking right after.
        const QSignalBlocker quiet(drives_);
        drives_->setCurrentIndex(volumeIndex(root));
    }
    folderPath_->setText(QDir::toNativeSeparators(folder_));
    folderPath_->setToolTip(folderPath_->text());
    fillFolders();
    fillFiles();
}

void FileDialogPanel::fillFolders() {
    folders_->clear();
    const QIcon open = style()->standardIcon(QStyle::SP_DirOpenIcon);
    QTreeWidgetItem* shown = nullptr;
    for (const QString& path : foldersDownTo(folder_)) {
        QTreeWidgetItem* item = folderItem(path, open);
        // Each folder on the way down nests under the one before, so indentation shows depth;
        // shown ends as folder_ itself, never null because the chain is never empty.
        if (shown)
            shown->addChild(item);
        else
            folders_->addTopLevelItem(item);
        shown = item;
    }
    const QIcon closed = style()->standardIcon(QStyle::SP_DirClosedIcon);
    const QDir dir(folder_);
    const QStringList children =
        dir.entryList(QDir::Dirs | QDir::NoDotAndDotDot, QDir::Name | QDir::IgnoreCase);
    for (const QString& child : children)
        shown->addChild(folderItem(dir.absoluteFilePath(child), closed));
    // Everything is opened here, since the tree lets the user neither expand nor collapse.
    folders_->expandAll();
    folders_->setCurrentItem(shown);
}

void FileDialogPanel::folderActivated(QTreeWidgetItem* item) {
    if (item) showFolder(item->data(0, Qt::UserRole).toString());
}

// Enter in the folder list opens the highlighted folder; it must not reach the dialog's default
// button, which would save or open in the folder shown before.
bool FileDialogPanel::eventFilter(QObject* watched, QEvent* event) {
    if (watched != folders_ || event->type() != QEvent::KeyPress) return false;
    const int key = static_cast<QKeyEvent*>(event)->key();
    if (key != Qt::Key_Return && key != Qt::Key_Enter) return false;
    folderActivated(folders_->currentItem());
    // Consumed, so the key reaches neither the tree nor the dialog.
    return true;
}

void FileDialogPanel::setPattern(const QString& pattern) {
    pattern_ = pattern;
    fillFiles();
}

void FileDialogPanel::fillFiles() {
    files_->clear();
    // Before the first showFolder there is no folder, and the list stays empty.
    if (folder_.isEmpty()) return;
    // "*.*" means every file, also one without an extension, as it always did for our users.
    const QString filter = pattern_ == QStringLiteral("*.*") ? QStringLiteral("*") : pattern_;
    // Only files match, never folders; names sort ignoring case.
    files_->addItems(QDir(folder_).entryList({filter}, QDir::Files, QDir::Name | QDir::IgnoreCase));
}

void FileDialogPanel::fileClicked(QListWidgetItem* item) {
    // A null item, as currentItemChanged can send, leaves the name as it is.
    if (item) name_->setText(item->text());
}

QString FileDialogPanel::typedName() const {
    // Surrounding spaces are dropped here, while setTypedName below sets the text unchanged.
    return name_->text().trimmed();
}

void FileDialogPanel::setTypedName(const QString& name) {
    name_->setText(name);
}

void FileDialogPanel::focusName() {
    name_->setFocus();
    // Selected, so typing replaces the proposed name.
    name_->selectAll();
}

bool holdsFile(const QString& folder, const QString& name) {
    // status follows symbolic links, so a link to a file counts as a file, and in holdsFolder a
    // link to a folder as a folder.
    return std::filesystem::is_regular_file(std::filesystem::status(entryPath(folder, name)));
}

bool holdsFolder(const QString& folder, const QString& name) {
    return std::filesystem::is_directory(std::filesystem::status(entryPath(folder, name)));
}

bool holdsEntry(const QString& folder, const QString& name) {
    // True for a file, a folder or any other kind of entry.
    return std::filesystem::exists(std::filesystem::status(entryPath(folder, name)));
}

}  // namespace galopex

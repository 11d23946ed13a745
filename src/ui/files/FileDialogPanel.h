#pragma once

#include <QHash>
#include <QString>
#include <QWidget>

class QComboBox;
class QGridLayout;
class QLabel;
class QLineEdit;
class QListWidget;
class QListWidgetItem;
class QTreeWidget;
class QTreeWidgetItem;

namespace galopex {

// The part the open and save dialogs share: the volume list Drive1, the folder list Dir1, the
// file list File1 and the name box txtFichero, with the labels "Unidades:", "Directorios:" and
// "Fichero:". Linux has no drive letters, so Drive1 lists the mounted volumes by root path.
class FileDialogPanel : public QWidget {
    Q_OBJECT

  public:
    explicit FileDialogPanel(QWidget* parent = nullptr);

    // Dir1 shows the folder (or its nearest existing parent), File1 lists it, Drive1 its volume.
    void showFolder(const QString& path);
    QString folder() const { return folder_; }
    QString volumeRoot() const;

    // The pattern of File1; "*.*" stands for every file, as the user knows it.
    void setPattern(const QString& pattern);

    QString typedName() const;  // the text of txtFichero without surrounding spaces
    void setTypedName(const QString& name);
    void focusName();

    // Puts a control of the dialog under the file list (the open dialog's filter list).
    void placeBelowFiles(QWidget* widget);

  signals:
    void fileChosen();  // a double click on a file: the dialog confirms

  protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

  private:
    void buildControls();
    void layOutControls();
    void fillVolumes();
    int volumeIndex(const QString& root);
    void chooseVolume(int index);
    void fillFolders();
    void fillFiles();
    void folderActivated(QTreeWidgetItem* item);
    void fileClicked(QListWidgetItem* item);

    QComboBox* drives_;
    QTreeWidget* folders_;
    QListWidget* files_;
    QLineEdit* name_;
    QLabel* folderPath_;
    QGridLayout* grid_;
    QString folder_;
    QString pattern_ = QStringLiteral("*.*");
    QHash<QString, QString> lastFolderOnVolume_;
};

// Whether the folder holds a file (not a folder) of that name, a folder of that name, and
// anything of that name. Each throws std::filesystem::filesystem_error when the system cannot
// tell.
bool holdsFile(const QString& folder, const QString& name);
bool holdsFolder(const QString& folder, const QString& name);
bool holdsEntry(const QString& folder, const QString& name);

}  // namespace galopex

/*
 * Builds the BASE group box on one grid: two radio options in rows 0 and 1, each with a title
 * label beside it, and a shared file row under them. That row shows either the XML base controls
 * or the ASCII import controls. The grid is made in the constructor before the three build steps,
 * because each of them fetches it through layout(). A user click on an option or on its title, or
 * a call to selectSource, checks the option and emits sourceChosen. The panel does not switch its
 * own rows on that signal, so the receiver must call showSource; button clicks are passed on as
 * the panel's signals.
 */
#include "ui/main/BaseSourcePanel.h"

#include <QButtonGroup>
#include <QFileInfo>
#include <QGridLayout>
#include <QLabel>
#include <QLineEdit>
#include <QMouseEvent>
#include <QPushButton>
#include <QRadioButton>
#include <QStyle>
#include <QToolButton>

#include "ui/widgets/EditorControls.h"
#include "ui/widgets/KeepPlaceWhenHidden.h"

namespace galopex {

namespace {

// The row below the two option rows. Both the base row and the ASCII row are placed in its cells,
// and showSource keeps only one set visible.
constexpr int kFileRow = 2;

// The file buttons of this panel keep their frame.
QToolButton* makeFileButton(const char* name, const QString& tip, QStyle::StandardPixmap icon,
                            const QWidget* styled) {
    QToolButton* button = makePictureButton(QString::fromLatin1(name), tip, icon, styled);
    // This is set after makePictureButton returns, so it overrides whatever auto-raise setting
    // that helper gave.
    button->setAutoRaise(false);
    return button;
}

// The box is read-only, so its text changes only through showFileNames.
QLineEdit* makeNameBox(const char* name) {
    auto* box = new QLineEdit;
    box->setObjectName(QString::fromLatin1(name));
    box->setReadOnly(true);
    return box;
}

}  // namespace

BaseSourcePanel::BaseSourcePanel(QWidget* parent) : QGroupBox(QStringLiteral("BASE"), parent) {
    setObjectName(QStringLiteral("picSeleccionBASE"));
    auto* layout = new QGridLayout(this);
    // Column 2 takes all spare width. The base name box spans columns 1 to 2 and the ASCII name
    // box sits in column 2, so both grow with the panel.
    layout->setColumnStretch(2, 1);
    buildOptions();
    buildBaseRow();
    buildAsciiRow();
    // Each file-row control goes through keepPlaceWhenHidden before the first showSource call
    // hides half of them.
    for (QWidget* w : {static_cast<QWidget*>(baseName_), static_cast<QWidget*>(openBase_),
                       static_cast<QWidget*>(saveBase_), static_cast<QWidget*>(asciiName_),
                       static_cast<QWidget*>(import_), static_cast<QWidget*>(openFiltersOnly_),
                       static_cast<QWidget*>(saveFiltersOnly_)})
        keepPlaceWhenHidden(w);
    // QFileInfo::fileName leaves "Sin guardar.xml" as it is, since it has no folder part.
    showFileNames(QStringLiteral("Sin guardar.xml"), QString());
    // Option 0 is checked before the idToggled connection exists, so no sourceChosen fires for it;
    // the matching rows are therefore set here directly.
    showSource(0);
}

void BaseSourcePanel::buildOptions() {
    auto* layout = static_cast<QGridLayout*>(this->layout());
    options_ = new QButtonGroup(this);
    const QString titles[] = {QStringLiteral("Base desde cero ...."),
                              QStringLiteral("Base desde fichero")};
    const char* const titleNames[] = {"lblTitDesdeCero", "lblTitDesdeFichero"};
    // Button id i is also the grid row and the index used by showSource, selectSource and
    // sourceChosen: 0 is from scratch, 1 is from file.
    for (int i = 0; i < 2; ++i) {
        // The option carries no text of its own: its title label beside it is greyed when the
        // other source is chosen, and a click on the title chooses it.
        auto* option = new QRadioButton;
        option->setObjectName(QStringLiteral("optBase_%1").arg(i));
        // The button shows no text, so the title is given as its accessible name.
        option->setAccessibleName(titles[i]);
        auto* title = new QLabel(titles[i]);
        title->setObjectName(QString::fromLatin1(titleNames[i]));
        title->installEventFilter(this);
        options_->addButton(option, i);
        layout->addWidget(option, i, 0);
        layout->addWidget(title, i, 1, 1, 2);
        (i == 0 ? fromScratchTitle_ : fromFileTitle_) = title;
    }
    options_->button(0)->setChecked(true);
    // A switch fires idToggled twice, once with false for the old option and once with true for
    // the new one. Only the true call emits, so sourceChosen fires once per change. Checking the
    // option that is already checked toggles nothing and emits nothing.
    connect(options_, &QButtonGroup::idToggled, this, [this](int id, bool checked) {
        if (checked) emit sourceChosen(id);
    });
}

void BaseSourcePanel::buildBaseRow() {
    auto* layout = static_cast<QGridLayout*>(this->layout());
    baseName_ = makeNameBox("txtFicheroBASE");
    openBase_ = makeFileButton("cmdAbrirBASE", QStringLiteral("Abrir una BASE en XML"),
                               QStyle::SP_DialogOpenButton, this);
    saveBase_ = makeFileButton("cmdGuardarBASE", QStringLiteral("Guardar una BASE en XML"),
                               QStyle::SP_DialogSaveButton, this);
    // The base row and the ASCII row share the row under the options: one is shown at a time.
    layout->addWidget(baseName_, kFileRow, 1, 1, 2);
    layout->addWidget(openBase_, kFileRow, 3);
    layout->addWidget(saveBase_, kFileRow, 4);
    connect(openBase_, &QToolButton::clicked, this, &BaseSourcePanel::openBaseClicked);
    connect(saveBase_, &QToolButton::clicked, this, &BaseSourcePanel::saveBaseClicked);
}

void BaseSourcePanel::buildAsciiRow() {
    auto* layout = static_cast<QGridLayout*>(this->layout());
    asciiName_ = makeNameBox("txtFicheroASCII");
    import_ = new QPushButton(QStringLiteral("Ascii"));
    import_->setObjectName(QStringLiteral("cmdDesdeFichero"));
    import_->setToolTip(QStringLiteral("Abrir un fichero en formato ASCII"));
    openFiltersOnly_ =
        makeFileButton("cmdAbrirFiltrosSOLO",
                       QStringLiteral("Abrir SOLO los filtros para aplicarlos al fichero ASCII"),
                       QStyle::SP_DialogOpenButton, this);
    saveFiltersOnly_ =
        makeFileButton("cmdGuardarFiltrosSOLO", QStringLiteral("Guardar SOLO los filtros"),
                       QStyle::SP_DialogSaveButton, this);
    // The import button takes column 1, where the base name box begins, so the ASCII name box gets
    // column 2 only.
    layout->addWidget(import_, kFileRow, 1);
    layout->addWidget(asciiName_, kFileRow, 2);
    layout->addWidget(openFiltersOnly_, kFileRow, 3);
    layout->addWidget(saveFiltersOnly_, kFileRow, 4);
    connect(import_, &QPushButton::clicked, this, &BaseSourcePanel::importClicked);
    // The filter-only buttons reuse openBaseClicked and saveBaseClicked, so a receiver cannot tell
    // them from the base buttons by the signal alone.
    connect(openFiltersOnly_, &QToolButton::clicked, this, &BaseSourcePanel::openBaseClicked);
    connect(saveFiltersOnly_, &QToolButton::clicked, this, &BaseSourcePanel::saveBaseClicked);
}

void BaseSourcePanel::selectSource(int index) {
    // index must be 0 or 1, the only ids in the group.
    options_->button(index)->setChecked(true);
}

void BaseSourcePanel::showSource(int index) {
    // Any index other than 1 shows the from-scratch controls, as 0 does.
    const bool fromFile = index == 1;
    for (QWidget* w :
         {static_cast<QWidget*>(asciiName_), static_cast<QWidget*>(import_),
          static_cast<QWidget*>(openFiltersOnly_), static_cast<QWidget*>(saveFiltersOnly_)})
        w->setVisible(fromFile);
    for (QWidget* w : {static_cast<QWidget*>(baseName_), static_cast<QWidget*>(openBase_),
                       static_cast<QWidget*>(saveBase_)})
        w->setVisible(!fromFile);
    fromScratchTitle_->setEnabled(!fromFile);
    fromFileTitle_->setEnabled(fromFile);
}

// The base box shows the file's name; the ASCII box the end of what was chosen, where the name
// is. Both give the whole text in their tool tips.
void BaseSourcePanel::showFileNames(const QString& baseName, const QString& asciiName) {
    // Only the last path part is shown: /data/bases/race.xml shows as race.xml.
    baseName_->setText(QFileInfo(baseName).fileName());
    baseName_->setToolTip(baseName);
    asciiName_->setText(asciiName);
    asciiName_->setToolTip(asciiName);
    asciiName_->setCursorPosition(asciiName.size());
}

bool BaseSourcePanel::eventFilter(QObject* watched, QEvent* event) {
    // Returning false in every case lets each event reach the label as well.
    if (event->type() != QEvent::MouseButtonPress) return false;
    // click() behaves like a user click, so idToggled and then sourceChosen follow. On the title
    // of the option already chosen, nothing is emitted.
    if (watched == fromScratchTitle_) options_->button(0)->click();
    if (watched == fromFileTitle_) options_->button(1)->click();
    return false;
}

}  // namespace galopex

/*
 * Builds "OPCIONES DE REDUCCION" as one grid: type, reductor and mode combos, a pair of stop-by
 * radios with their two number boxes, the sectors box, and the cycles and optimize checks with the
 * seconds box. Each user change goes out as its own signal carrying an index, a bool or the raw
 * text; showOptions writes the other way with signals blocked. showDerivedState recomputes what is
 * visible or enabled from the widgets' current state, after showOptions and after each change that
 * affects it.
 */
#include "ui/main/ReductionOptionsPanel.h"

#include <QButtonGroup>
#include <QCheckBox>
#include <QComboBox>
#include <QGridLayout>
#include <QLabel>
#include <QLineEdit>
#include <QRadioButton>
#include <QSignalBlocker>
#include <algorithm>

#include "core/ReductionOptions.h"
#include "ui/widgets/KeepPlaceWhenHidden.h"
#include "ui/widgets/KeyFilters.h"

namespace galopex {

namespace {

// The tip may be empty, as for the mode combo.
QComboBox* makeCombo(const char* name, const QString& tip, const QStringList& items) {
    auto* combo = new QComboBox;
    combo->setObjectName(QString::fromLatin1(name));
    combo->setToolTip(tip);
    combo->addItems(items);
    return combo;
}

// The digits the largest value of a box has: a box takes no more, so what is typed is what
// the run reads (a longer number would not convert and would fall back to the default).
constexpr int kCountDigits = 10;           // NºApu and Sec: a 32-bit count, up to 2147483647
constexpr int kPercentageDigits = 3;       // up to 100
constexpr int kOptimizeSecondsDigits = 5;  // up to 86400

// The width is measured on max(digits, 4) zeros plus 14 pixels: the 3-digit percentage box is as
// wide as four zeros, the 10-digit count boxes as wide as ten. The key filter lets only digits in,
// but an empty box is still possible.
QLineEdit* makeNumberBox(const char* name, const QString& tip, int digits) {
    auto* box = new QLineEdit;
    box->setObjectName(QString::fromLatin1(name));
    box->setToolTip(tip);
    box->setMaxLength(digits);
    box->setFixedWidth(box->fontMetrics().horizontalAdvance(QString(std::max(digits, 4), u'0')) +
                       14);
    NumericKeyFilter::install(box, NumericKeyFilter::Kind::Digits);
    return box;
}

}  // namespace

ReductionOptionsPanel::ReductionOptionsPanel(QWidget* parent)
    : QGroupBox(QStringLiteral("OPCIONES DE REDUCCION"), parent) {
    setObjectName(QStringLiteral("picOpcionesReduccion"));
    auto* layout = new QGridLayout(this);
    // Column 3 takes any extra width, so the label, radio and box columns keep their size.
    layout->setColumnStretch(3, 1);
    buildCombos();
    buildStopOptions();
    buildSectorsAndCycles();
    buildOptimize();
    bindCombos();
    bindBoxes();
    // Shows a default ReductionOptions, which also sets the derived state; the owning window later
    // shows the session's own options over it.
    showOptions(ReductionOptions());
}

void ReductionOptionsPanel::buildCombos() {
    auto* layout = static_cast<QGridLayout*>(this->layout());
    QStringList types;
    // The combo index equals the argument given to reductionTypeCaption, and that index is what
    // typeChosen sends.
    for (int i = 0; i < 4; ++i) types << QString::fromUtf8(reductionTypeCaption(i));
    type_ = makeCombo("cboTipoReduccion", QStringLiteral("Tipo :"), types);
    reductor_ =
        makeCombo("cboReductor", QStringLiteral("Reductor :"),
                  {QString::fromUtf8(reductorCaption(0)), QString::fromUtf8(reductorCaption(1))});
    // The mode combo has no label: it sits under the reductor in columns 1 to 2, with column 0
    // left empty.
    mode_ =
        makeCombo("cboModos", QString(), {QStringLiteral("NºAltos"), QStringLiteral("NºBajos")});
    layout->addWidget(new QLabel(QStringLiteral("Tipo :")), 0, 0);
    layout->addWidget(type_, 0, 1, 1, 2);
    layout->addWidget(new QLabel(QStringLiteral("Reductor :")), 1, 0);
    layout->addWidget(reductor_, 1, 1, 1, 2);
    layout->addWidget(mode_, 2, 1, 1, 2);
}

void ReductionOptionsPanel::buildStopOptions() {
    auto* layout = static_cast<QGridLayout*>(this->layout());
    stopBy_ = new QButtonGroup(this);
    auto* byColumns = new QRadioButton(QStringLiteral("Nº Columnas"));
    byColumns->setObjectName(QStringLiteral("optTipo_0"));
    auto* byPercentage = new QRadioButton(QStringLiteral("Porcentaje"));
    byPercentage->setObjectName(QStringLiteral("optTipo_1"));
    // Id 0 means by columns and id 1 by percentage; bindCombos and showDerivedState read the ids
    // that way.
    stopBy_->addButton(byColumns, 0);
    stopBy_->addButton(byPercentage, 1);
    columns_ = makeNumberBox("txtNColumnas", QStringLiteral("NºApu. :"), kCountDigits);
    percentage_ = makeNumberBox("txtPorcentaje", QStringLiteral("%"), kPercentageDigits);
    layout->addWidget(byColumns, 3, 0);
    layout->addWidget(new QLabel(QStringLiteral("NºApu. :")), 3, 1);
    layout->addWidget(columns_, 3, 2);
    layout->addWidget(byPercentage, 4, 0);
    layout->addWidget(new QLabel(QStringLiteral("%")), 4, 1);
    layout->addWidget(percentage_, 4, 2);
}

void ReductionOptionsPanel::buildSectorsAndCycles() {
    auto* layout = static_cast<QGridLayout*>(this->layout());
    sectorsLabel_ = new QLabel(QStringLiteral("Sec :"));
    sectorsLabel_->setObjectName(QStringLiteral("lblSectores"));
    sectorsLabel_->setToolTip(QStringLiteral("Número de sectores de búsqueda en la reducción"));
    sectors_ = makeNumberBox("txtSECTOR", QStringLiteral("Valor por defecto 50"), kCountDigits);
    cycles_ = new QCheckBox(QStringLiteral("Activar ciclos"));
    cycles_->setObjectName(QStringLiteral("chkActivarCiclos"));
    cycles_->setToolTip(QStringLiteral("Activa y desactiva los ciclos en la reducción"));
    keepPlaceWhenHidden(sectorsLabel_);
    keepPlaceWhenHidden(sectors_);
    layout->addWidget(sectorsLabel_, 5, 1);
    layout->addWidget(sectors_, 5, 2);
    layout->addWidget(cycles_, 6, 0);
}

void ReductionOptionsPanel::buildOptimize() {
    auto* layout = static_cast<QGridLayout*>(this->layout());
    optimize_ = new QCheckBox(QStringLiteral("Optimizar"));
    optimize_->setObjectName(QStringLiteral("chkOptimizar"));
    optimize_->setToolTip(
        QStringLiteral("Acorta la lista de los ciclos durante los segundos indicados"));
    optimizeSeconds_ = makeNumberBox(
        "txtSegundosOptimizar", QStringLiteral("Segundos de optimización"), kOptimizeSecondsDigits);
    // Beside "Activar ciclos", so the panel keeps the height that fits a 1024x768 screen.
    layout->addWidget(optimize_, 6, 1);
    layout->addWidget(optimizeSeconds_, 6, 2);
}

void ReductionOptionsPanel::bindCombos() {
    // currentIndexChanged also fires on programmatic changes, which is why showOptions blocks the
    // combos.
    connect(type_, &QComboBox::currentIndexChanged, this, &ReductionOptionsPanel::typeChosen);
    // The derived state is shown before the signal, so the sectors appear or go as soon as the
    // reductor changes.
    connect(reductor_, &QComboBox::currentIndexChanged, this, [this](int index) {
        showDerivedState();
        emit reductorChosen(index);
    });
    connect(mode_, &QComboBox::currentIndexChanged, this, &ReductionOptionsPanel::modeChosen);
    // idClicked fires on a click, not on setChecked, so the group needs no blocker in showOptions.
    connect(stopBy_, &QButtonGroup::idClicked, this, [this](int id) {
        showDerivedState();
        emit stopByChosen(id == 0);
    });
    // Cycles do not affect the derived state, so the signal is forwarded directly.
    connect(cycles_, &QCheckBox::toggled, this, &ReductionOptionsPanel::cyclesToggled);
    connect(optimize_, &QCheckBox::toggled, this, [this](bool on) {
        showDerivedState();
        emit optimizeToggled(on);
    });
}

void ReductionOptionsPanel::bindBoxes() {
    // textChanged fires on setText too; showOptions blocks these boxes so showing the options
    // sends nothing back.
    connect(columns_, &QLineEdit::textChanged, this, &ReductionOptionsPanel::columnsEdited);
    connect(percentage_, &QLineEdit::textChanged, this, &ReductionOptionsPanel::percentageEdited);
    connect(sectors_, &QLineEdit::textChanged, this, &ReductionOptionsPanel::sectorsEdited);
    connect(optimizeSeconds_, &QLineEdit::textChanged, this,
            &ReductionOptionsPanel::optimizeSecondsEdited);
}

// The blockers last until the function returns. Since they also stop the lambdas that call
// showDerivedState, it is called once at the end instead.
void ReductionOptionsPanel::showOptions(const ReductionOptions& options) {
    const QSignalBlocker blockType(type_), blockReductor(reductor_), blockMode(mode_),
        blockColumns(columns_), blockPercentage(percentage_), blockSectors(sectors_),
        blockCycles(cycles_), blockOptimize(optimize_), blockOptimizeSeconds(optimizeSeconds_);
    type_->setCurrentIndex(options.typeIndex);
    reductor_->setCurrentIndex(options.reductorIndex);
    mode_->setCurrentIndex(options.modeIndex);
    // Checking one button of the exclusive group unchecks the other.
    stopBy_->button(options.byColumns ? 0 : 1)->setChecked(true);
    columns_->setText(QString::fromStdString(options.columnsText));
    percentage_->setText(QString::fromStdString(options.percentageText));
    sectors_->setText(QString::fromStdString(options.sectorText));
    cycles_->setChecked(options.cyclesOn);
    optimize_->setChecked(options.optimize);
    optimizeSeconds_->setText(QString::fromStdString(options.optimizeSecondsText));
    showDerivedState();
}

// The Corvix reductor alone has sectors; each stop option enables its own box, and so does
// "Optimizar".
void ReductionOptionsPanel::showDerivedState() {
    // Example: reductor 0, by percentage, optimize off hides the sectors, disables the columns
    // box, enables the percentage box and disables the seconds box.
    const bool corvix = reductor_->currentIndex() == 1;
    const bool byColumns = stopBy_->checkedId() == 0;
    sectorsLabel_->setVisible(corvix);
    sectors_->setVisible(corvix);
    columns_->setEnabled(byColumns);
    percentage_->setEnabled(!byColumns);
    optimizeSeconds_->setEnabled(optimize_->isChecked());
}

}  // namespace galopex

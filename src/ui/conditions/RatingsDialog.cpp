/*
 * Edits a copy of the session's ratings condition one block at a time: per race a row of two-digit
 * value boxes enabled by a switch, and below them a minimum and a maximum sum box per interval.
 * showBlock fills the boxes from ratings_ for the current block, readBlock collects their texts,
 * and storeBlock writes them back into ratings_. move and done both check the intervals first and
 * store only when they pass, so a failing block keeps both the block and the window where they
 * are.
 */
#include "ui/conditions/RatingsDialog.h"

#include <QCheckBox>
#include <QEvent>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTimer>
#include <QVBoxLayout>
#include <algorithm>

#include "core/RaceLabels.h"
#include "core/Session.h"
#include "ui/messages/MessageBoxes.h"
#include "ui/widgets/EditorControls.h"
#include "ui/widgets/KeyFilters.h"
#include "ui/widgets/NumericTextValidator.h"
#include "ui/widgets/PageHeader.h"

namespace galopex {

// Base color of a value box whose horse is marked in the session's forecast grid.
const QColor RatingsDialog::kForecastHorse{255, 192, 192};

namespace {

// Property names: kValueBox marks the race value boxes for eventFilter, and kTypedDigits keeps the
// length that typing may reach.
const char* const kValueBox = "ratingsValueBox";
const char* const kTypedDigits = "typedDigits";

QString raceLabel(int r) {
    const std::string_view label = kRaceLabels[r - 1];
    return QString::fromUtf8(label.data(), static_cast<qsizetype>(label.size()));
}

// The user types at most the box's digits, but a number loaded from a base file is shown whole,
// sign included, so that visiting its block does not change it.
void showNumber(QLineEdit* box, const std::string& number) {
    const QString text = QString::fromStdString(number);
    // Example: a two-digit box showing -123 gets a maximum length of 4, and showing 7 later puts
    // it back to 2.
    box->setMaxLength(std::max<int>(box->property(kTypedDigits).toInt(), text.size()));
    NumericTextValidator::showNumber(box, text);
}

}  // namespace

RatingsDialog::RatingsDialog(const Session& session, MessageBoxes& boxes, QWidget* parent)
    : QDialog(parent),
      session_(session),
      boxes_(boxes),
      ratings_(session.state().conditions.ratings) {
    // Editing always starts at block 1, whatever block was current in the stored condition.
    ratings_.current = 1;
    setObjectName(QStringLiteral("frmFiltroValoraciones"));
    setWindowTitle(QStringLiteral("FILTRO VALORACIONES (Máx. %1)").arg(RatingsFilter::kBlocks));
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(buildHeader());
    layout->addWidget(buildValues());
    layout->addWidget(buildIntervals());
    auto* back = makeCommand(QStringLiteral("cmdVolver"), QStringLiteral("&Volver"),
                             QStringLiteral("Vuelve al Menú anterior"));
    // accept ends in the overridden done, so cmdVolver too is refused while an interval is
    // invalid.
    connect(back, &QPushButton::clicked, this, &QDialog::accept);
    layout->addWidget(back, 0, Qt::AlignRight);
    showBlock();
    markForecastHorses();
}

QWidget* RatingsDialog::buildHeader() {
    header_ = new PageHeader;
    connect(header_, &PageHeader::moveRequested, this, &RatingsDialog::move);
    return header_;
}

QLineEdit* RatingsDialog::makeBox(const QString& name, int digits) {
    auto* box = new QLineEdit;
    box->setObjectName(name);
    box->setMaxLength(digits);
    box->setAlignment(Qt::AlignCenter);
    // 30 pixels for the two-digit value boxes, 44 for the three-digit sum boxes.
    box->setFixedWidth(digits == 2 ? 30 : 44);
    box->setProperty(kTypedDigits, digits);
    auto* filter = NumericKeyFilter::install(box, NumericKeyFilter::Kind::Digits);
    connect(filter, &NumericKeyFilter::typed, this, &RatingsDialog::ratingsTyped);
    return box;
}

QWidget* RatingsDialog::buildValues() {
    auto* panel = new QWidget;
    auto* grid = new QGridLayout(panel);
    grid->setContentsMargins(0, 0, 0, 0);
    grid->setHorizontalSpacing(2);
    grid->addWidget(makeHeading(QStringLiteral("CABALLOS")), 0, 0);
    for (int h = 1; h <= kHorses; ++h) {
        auto* head = makeHeading(QString::number(h).rightJustified(2, u'0'));
        head->setAlignment(Qt::AlignCenter);
        grid->addWidget(head, 0, h);
    }
    for (int r = 1; r <= kRaces; ++r) {
        auto* label = makeHeading(raceLabel(r));
        label->setObjectName(QStringLiteral("lblCarrera_%1").arg(r - 1));
        grid->addWidget(label, r, 0);
        for (int h = 1; h <= kHorses; ++h) {
            // Names count the race from 1 and the horse from 0, so race 2, horse 1 is
            // txtCarrera2_0; the arrays themselves are indexed from 1, leaving index 0 null.
            QLineEdit* box = makeBox(QStringLiteral("txtCarrera%1_%2").arg(r).arg(h - 1), 2);
            box->setProperty(kValueBox, true);
            box->installEventFilter(this);
            values_[r][h] = box;
            grid->addWidget(box, r, h);
        }
        active_[r] = new QCheckBox(QStringLiteral("Búsqueda aleatoria :"));
        active_[r]->setObjectName(QStringLiteral("chkActivado_%1").arg(r - 1));
        // The box sits to the right of its caption.
        active_[r]->setLayoutDirection(Qt::RightToLeft);
        grid->addWidget(active_[r], r, kHorses + 1);
        // r is captured by value, so each switch enables only its own row.
        connect(active_[r], &QCheckBox::toggled, this, [this, r] { showRaceSwitch(r); });
    }
    return panel;
}

QWidget* RatingsDialog::buildIntervals() {
    auto* panel = new QWidget;
    auto* grid = new QGridLayout(panel);
    grid->setContentsMargins(0, 8, 0, 0);
    grid->addWidget(makeHeading(QStringLiteral("Suma Mínima :")), 1, 0);
    grid->addWidget(makeHeading(QStringLiteral("Suma Máxima :")), 2, 0);
    for (int i = 1; i <= kIntervals; ++i) {
        // Intervals take the odd columns and the OR labels the even ones between them, spanning
        // both sum rows: intervals 1 and 2 sit in columns 1 and 3 with OR in column 2, and the
        // last interval gets no OR after it.
        const int column = 2 * i - 1;
        auto* head = makeHeading(QStringLiteral("Intervalo %1").arg(i));
        head->setAlignment(Qt::AlignCenter);
        grid->addWidget(head, 0, column);
        min_[i] = makeBox(QStringLiteral("txtSumaMinima_%1").arg(i - 1), 3);
        max_[i] = makeBox(QStringLiteral("txtSumaMaxima_%1").arg(i - 1), 3);
        grid->addWidget(min_[i], 1, column, Qt::AlignCenter);
        grid->addWidget(max_[i], 2, column, Qt::AlignCenter);
        if (i < kIntervals) {
            auto* orLabel = makeHeading(QStringLiteral("OR"));
            orLabel->setAlignment(Qt::AlignCenter);
            grid->addWidget(orLabel, 1, column + 1, 2, 1);
        }
    }
    // The stretching column just past the last interval keeps the boxes packed to the left.
    grid->setColumnStretch(2 * kIntervals, 1);
    return panel;
}

// The forecast's horses stand out in every block.
void RatingsDialog::markForecastHorses() {
    for (int r = 1; r <= kRaces; ++r)
        for (int h = 1; h <= kHorses; ++h)
            if (session_.grid.isMarked(r, h)) {
                // Done once, in the constructor: the same boxes serve every block, so the tint
                // holds as the blocks change.
                QPalette palette = values_[r][h]->palette();
                palette.setColor(QPalette::Base, kForecastHorse);
                values_[r][h]->setPalette(palette);
            }
}

bool RatingsDialog::eventFilter(QObject* watched, QEvent* event) {
    auto* box = qobject_cast<QLineEdit*>(watched);
    // Only value boxes are handled; no event is ever consumed, so the box still processes it.
    if (box == nullptr || !box->property(kValueBox).toBool()) return false;
    if (event->type() == QEvent::FocusIn) {
        // After the click that gave the focus has placed the cursor.
        QTimer::singleShot(0, box, &QLineEdit::selectAll);
    } else if (event->type() == QEvent::FocusOut && box->text().trimmed().isEmpty()) {
        // An emptied value box reads 0 once it loses focus; the sum boxes may stay empty.
        box->setText(QStringLiteral("0"));
    }
    return false;
}

bool RatingsDialog::intervalsAreValid() {
    // The problem is judged on the texts now in the boxes; a non-empty message is shown as an
    // error and means invalid.
    const std::string problem = intervalProblem(readBlock());
    if (!problem.empty()) boxes_.error(problem);
    return problem.empty();
}

void RatingsDialog::move(int step) {
    const int target = ratings_.current + step;
    // A step outside 1..kBlocks is ignored, with no check and no message.
    if (target < 1 || target > RatingsFilter::kBlocks || !intervalsAreValid()) return;
    // Stored before current changes, because storeBlock writes to the block that current names.
    storeBlock();
    ratings_.current = static_cast<int16_t>(target);
    showBlock();
}

void RatingsDialog::done(int result) {
    // Accept and reject both arrive here, Escape and the close box included, so an invalid
    // interval keeps the window open whichever way it is closed.
    if (!intervalsAreValid()) return;
    storeBlock();
    QDialog::done(result);
}

RatingsBlockTexts RatingsDialog::readBlock() const {
    RatingsBlockTexts texts;
    for (int r = 1; r <= kRaces; ++r) {
        for (int h = 1; h <= kHorses; ++h) texts.values[r][h] = values_[r][h]->text().toStdString();
        texts.raceActive[r] = active_[r]->isChecked();
    }
    for (int i = 1; i <= kIntervals; ++i) {
        texts.min[i] = min_[i]->text().toStdString();
        texts.max[i] = max_[i]->text().toStdString();
    }
    return texts;
}

void RatingsDialog::storeBlock() {
    storeRatingsBlock(ratings_, ratings_.current, readBlock());
}

void RatingsDialog::showBlock() {
    const int b = ratings_.current;
    const RatingsBlockTexts texts = ratingsBlockTexts(ratings_, b);
    header_->showPage(b, RatingsFilter::kBlocks);
    for (int r = 1; r <= kRaces; ++r) {
        for (int h = 1; h <= kHorses; ++h) showNumber(values_[r][h], texts.values[r][h]);
        // setChecked emits toggled only on a change, so showRaceSwitch is called as well, setting
        // the row's enabled state in every case.
        active_[r]->setChecked(texts.raceActive[r]);
        showRaceSwitch(r);
    }
    for (int i = 1; i <= kIntervals; ++i) {
        showNumber(min_[i], texts.min[i]);
        showNumber(max_[i], texts.max[i]);
    }
}

void RatingsDialog::showRaceSwitch(int r) {
    for (int h = 1; h <= kHorses; ++h) values_[r][h]->setEnabled(active_[r]->isChecked());
}

}  // namespace galopex

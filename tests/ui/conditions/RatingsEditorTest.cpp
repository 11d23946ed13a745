/*
 * Drives RatingsDialog, the editor of ten blocks of ratings, each holding a value per horse for
 * five races, four sum intervals and a switch per race, and checks its texts, storage and checks
 * against a fresh AppState and Session per test. Values typed in the boxes reach ratings() when
 * the block is left by an arrow button, Volver or the window close, and the intervals are checked
 * at each of those exits, with errors captured by FakeMessageBoxes. Key handling is watched
 * through RatingsDialog::ratingsTyped and the NumericKeyFilter found on a box.
 */
#include <QCheckBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QSignalSpy>
#include <QTest>
#include <memory>

#include "ControlLookup.h"
#include "FakeMessageBoxes.h"
#include "QuietSizeHints.h"
#include "core/Session.h"
#include "ui/conditions/RatingsDialog.h"
#include "ui/widgets/KeyFilters.h"

using namespace galopex;
using namespace galopex::test;

namespace {

// Error shown when an interval bound is left empty.
const std::string kNullBound = "ERROR: No se permiten valores nulos en los intervalos";
// Error shown when an interval's minimum sum exceeds its maximum.
const std::string kMinAboveMax =
    "ERROR: La suma mínima de un intervalo no puede ser mayor que la suma máxima";

QString valueBox(int race, int horse) {
    // Horses are numbered from 1 but boxes from 0: race 2, horse 17 is "txtCarrera2_16".
    return QStringLiteral("txtCarrera%1_%2").arg(race).arg(horse - 1);
}

}  // namespace

class RatingsEditorTest : public QObject {
    Q_OBJECT

  private slots:
    // Runs once before all slots.
    void initTestCase() { quietSizeHints(); }
    void init();

    void opensOnBlockOneWithItsTextsAndTheForecastMarked();
    void valuesAreStoredByBlockRaceAndHorse();
    void negativeValuesFromABaseAreShownAndKept();
    void intervalsAreCheckedHoweverTheWindowIsLeft_data();
    void intervalsAreCheckedHoweverTheWindowIsLeft();
    void anUntickedRaceSurvivesMovingBetweenBlocks();
    void everyKeyInABoxIsReportedAndOnlyDigitsAreTaken();
    void emptyValueBecomesZeroAndEnteringSelectsTheText();
    void firstAndLastBlocksOfferOneDirection();

  private:
    template <typename T = QWidget>
    T* control(const QString& name) const {
        return test::findControl<T>(dialog_.get(), name);
    }
    QLineEdit* box(const QString& name) const { return control<QLineEdit>(name); }
    void press(const QString& name) { control<QAbstractButton>(name)->click(); }
    // Waits for the window to be exposed, as the focus and key tests need a visible window.
    void open() {
        dialog_ = std::make_unique<RatingsDialog>(*session_, boxes_);
        dialog_->show();
        QVERIFY(QTest::qWaitForWindowExposed(dialog_.get()));
    }
    // The block number is shown in the label named lblNumeroGrupo, as "GRUPO n".
    QString blockShown() const { return control<QLabel>("lblNumeroGrupo")->text(); }

    // Members are destroyed in reverse order: dialog_ goes before session_, and session_ before
    // state_, which it refers to.
    FakeMessageBoxes boxes_;
    std::unique_ptr<AppState> state_;
    std::unique_ptr<Session> session_;
    std::unique_ptr<RatingsDialog> dialog_;
};

void RatingsEditorTest::init() {
    // The old dialog is dropped first because it refers to the session and state replaced below.
    dialog_.reset();
    boxes_ = FakeMessageBoxes();
    state_ = std::make_unique<AppState>();
    session_ = std::make_unique<Session>(*state_);
}

void RatingsEditorTest::opensOnBlockOneWithItsTextsAndTheForecastMarked() {
    session_->grid.mark(2, 7);
    session_->grid.mark(5, 20);
    session_->grid.mark(6, 1);               // the colocado is not rated
    state_->conditions.ratings.current = 6;  // where an earlier visit ended
    // Although current is 6, the window opens on block 1.
    open();
    QCOMPARE(dialog_->objectName(), QStringLiteral("frmFiltroValoraciones"));
    QCOMPARE(dialog_->windowTitle(), QStringLiteral("FILTRO VALORACIONES (Máx. 10)"));
    QCOMPARE(blockShown(), QStringLiteral("GRUPO 1"));
    QVERIFY(!control("cmdMENOSBloque")->isEnabled());
    QVERIFY(control("cmdMASBloque")->isEnabled());
    // The race-5 label names its first place; the colocado from race 6 has no row.
    QCOMPARE(control<QLabel>("lblCarrera_4")->text(), QStringLiteral(" Carrera 5->1º"));
    QCOMPARE(control<QCheckBox>("chkActivado_0")->text(), QStringLiteral("Búsqueda aleatoria :"));
    QCOMPARE(control("cmdVolver")->toolTip(), QStringLiteral("Vuelve al Menú anterior"));
    // All 100 value boxes start at 0, take two characters and are centred; the forecast's horses
    // (race 2 horse 7, race 5 horse 20) are shaded pink.
    for (int r = 1; r <= 5; ++r)
        for (int h = 1; h <= 20; ++h) {
            QLineEdit* value = box(valueBox(r, h));
            QCOMPARE(value->text(), QStringLiteral("0"));
            QCOMPARE(value->maxLength(), 2);
            QCOMPARE(value->alignment(), Qt::AlignCenter);
            const bool marked = (r == 2 && h == 7) || (r == 5 && h == 20);
            QCOMPARE(value->palette().color(QPalette::Base),
                     marked ? QColor(255, 192, 192) : QColor(Qt::white));
        }
    // Sum bounds start at 0 and take up to three characters.
    for (int i = 0; i < 4; ++i) {
        QCOMPARE(box(QStringLiteral("txtSumaMinima_%1").arg(i))->text(), QStringLiteral("0"));
        QCOMPARE(box(QStringLiteral("txtSumaMaxima_%1").arg(i))->maxLength(), 3);
    }
    // The fifth race's switch starts ticked.
    QVERIFY(control<QCheckBox>("chkActivado_4")->isChecked());
}

void RatingsEditorTest::valuesAreStoredByBlockRaceAndHorse() {
    state_->conditions.ratings.value[3][2][4] = 150;  // a base file may hold more than 2 digits
    open();
    box(valueBox(2, 17))->setText(QStringLiteral("35"));
    box(QStringLiteral("txtSumaMinima_1"))->setText(QStringLiteral("10"));
    box(QStringLiteral("txtSumaMaxima_1"))->setText(QStringLiteral("90"));
    press("cmdMASBloque");
    const RatingsFilter& ratings = dialog_->ratings();
    // value is indexed race, block, horse: race 2 horse 17 typed in block 1 lands at
    // value[2][1][17]; min and max are indexed block then 1-based interval, so txtSumaMinima_1 in
    // block 1 is min[1][2].
    QCOMPARE(ratings.value[2][1][17], int16_t{35});
    QCOMPARE(ratings.min[1][2], int16_t{10});
    QCOMPARE(ratings.max[1][2], int16_t{90});
    QCOMPARE(blockShown(), QStringLiteral("GRUPO 2"));
    // Block 2 shows its own values, including the stored three-digit 150.
    QCOMPARE(box(valueBox(2, 17))->text(), QStringLiteral("0"));
    QCOMPARE(box(valueBox(3, 4))->text(), QStringLiteral("150"));
    box(valueBox(5, 1))->setText(QStringLiteral("7"));
    press("cmdVolver");
    // Volver closes the window and stores the block on show.
    QVERIFY(!dialog_->isVisible());
    QCOMPARE(ratings.value[5][2][1], int16_t{7});
    QCOMPARE(ratings.value[3][2][4], int16_t{150});
    // Block 1's race 5 was never typed and stays 0.
    QCOMPARE(ratings.value[5][1][1], int16_t{0});
}

// A base may hold negative ratings, which no key can type: shown with their sign, they are kept
// by a visit (the check of typed text once dropped the sign on showing them), and a digit typed
// in place of one's digits keeps it; a minus pasted is still refused.
void RatingsEditorTest::negativeValuesFromABaseAreShownAndKept() {
    state_->conditions.ratings.value[1][1][1] = -5;
    state_->conditions.ratings.value[5][3][14] = -14;
    open();
    QCOMPARE(box(valueBox(1, 1))->text(), QStringLiteral("-5"));
    press("cmdMASBloque");
    press("cmdMASBloque");
    QCOMPARE(box(valueBox(5, 14))->text(), QStringLiteral("-14"));
    press("cmdMENOSBloque");
    press("cmdMENOSBloque");
    QLineEdit* negative = box(valueBox(1, 1));
    negative->setFocus();
    // The selection covers the digit after the sign, so typing 7 turns "-5" into "-7".
    negative->setSelection(1, 1);
    QTest::keyClick(negative, Qt::Key_7);
    QCOMPARE(negative->text(), QStringLiteral("-7"));
    QLineEdit* plain = box(valueBox(1, 2));
    plain->selectAll();
    // The inserted minus is dropped and only the digit is kept.
    plain->insert(QStringLiteral("-3"));
    QCOMPARE(plain->text(), QStringLiteral("3"));
    press("cmdVolver");
    const RatingsFilter& ratings = dialog_->ratings();
    QCOMPARE(ratings.value[1][1][1], int16_t{-7});
    QCOMPARE(ratings.value[1][1][2], int16_t{3});
    QCOMPARE(ratings.value[5][3][14], int16_t{-14});
}

void RatingsEditorTest::intervalsAreCheckedHoweverTheWindowIsLeft_data() {
    QTest::addColumn<QString>("min");
    QTest::addColumn<QString>("max");
    QTest::addColumn<QString>("message");
    // Each row breaks interval 3 of block 1 in a different way and names the error it must raise.
    QTest::addRow("minimum above maximum") << "30"
                                           << "20" << QString::fromStdString(kMinAboveMax);
    QTest::addRow("empty minimum") << ""
                                   << "20" << QString::fromStdString(kNullBound);
    QTest::addRow("empty maximum") << "5"
                                   << "" << QString::fromStdString(kNullBound);
}

void RatingsEditorTest::intervalsAreCheckedHoweverTheWindowIsLeft() {
    QFETCH(QString, min);
    QFETCH(QString, max);
    QFETCH(QString, message);
    open();
    // Interval index 2 is interval 3 of block 1, stored below at min[1][3].
    box(QStringLiteral("txtSumaMinima_2"))->setText(min);
    box(QStringLiteral("txtSumaMaxima_2"))->setText(max);
    int shown = 0;
    // Each exit in turn adds one error box and leaves the window open on block 1.
    for (const char* leave : {"cmdMASBloque", "cmdVolver", "close"}) {
        if (QByteArray(leave) == "close")
            dialog_->close();
        else
            press(leave);
        QCOMPARE(boxes_.shown.size(), size_t(++shown));
        QCOMPARE(QString::fromStdString(boxes_.last()), message);
        QCOMPARE(boxes_.lastKind(), std::string("error"));
        QVERIFY(dialog_->isVisible());
        QCOMPARE(blockShown(), QStringLiteral("GRUPO 1"));
    }
    // Nothing from the refused interval was stored.
    QCOMPARE(dialog_->ratings().min[1][3], int16_t{0});
    // Equal bounds are accepted.
    box(QStringLiteral("txtSumaMinima_2"))->setText(QStringLiteral("12"));
    box(QStringLiteral("txtSumaMaxima_2"))->setText(QStringLiteral("12"));
    // The close now goes through with no new box and stores the bounds.
    dialog_->close();
    QVERIFY(!dialog_->isVisible());
    QCOMPARE(boxes_.shown.size(), size_t(shown));
    QCOMPARE(dialog_->ratings().min[1][3], int16_t{12});
}

void RatingsEditorTest::anUntickedRaceSurvivesMovingBetweenBlocks() {
    open();
    box(valueBox(3, 5))->setText(QStringLiteral("44"));
    // Unticking race 3 disables its 20 boxes only; race 2 stays editable.
    QTest::mouseClick(control<QCheckBox>("chkActivado_2"), Qt::LeftButton);
    for (int h = 1; h <= 20; ++h) QVERIFY(!box(valueBox(3, h))->isEnabled());
    QVERIFY(box(valueBox(2, 1))->isEnabled());
    // Block 2 has its own switch for race 3, still ticked.
    press("cmdMASBloque");
    QVERIFY(control<QCheckBox>("chkActivado_2")->isChecked());
    QVERIFY(box(valueBox(3, 5))->isEnabled());
    press("cmdMENOSBloque");
    // Back in block 1 the race is still unticked and its typed 44 is kept.
    QVERIFY(!control<QCheckBox>("chkActivado_2")->isChecked());
    QVERIFY(!box(valueBox(3, 5))->isEnabled());
    QCOMPARE(box(valueBox(3, 5))->text(), QStringLiteral("44"));
    // raceActive is indexed block then race.
    QCOMPARE(dialog_->ratings().raceActive[1][3], 0);
    QCOMPARE(dialog_->ratings().raceActive[2][3], 1);
    QTest::mouseClick(control<QCheckBox>("chkActivado_2"), Qt::LeftButton);
    QVERIFY(box(valueBox(3, 5))->isEnabled());
}

void RatingsEditorTest::everyKeyInABoxIsReportedAndOnlyDigitsAreTaken() {
    open();
    QSignalSpy typed(dialog_.get(), &RatingsDialog::ratingsTyped);
    QLineEdit* value = box(valueBox(1, 1));
    value->setFocus();
    value->clear();
    QSignalSpy refused(value->findChild<NumericKeyFilter*>(), &NumericKeyFilter::refused);
    // The letter is refused by the filter, yet the dialog still reports the key.
    QTest::keyClicks(value, QStringLiteral("a"));
    QCOMPARE(value->text(), QString());
    QCOMPARE(refused.count(), 1);
    QCOMPARE(typed.count(), 1);
    QTest::keyClicks(value, QStringLiteral("123"));
    // One key for "a", three for "123" and Return make five reports; Return is the second key
    // refused.
    QCOMPARE(value->text(), QStringLiteral("12"));  // two characters at most
    QTest::keyClick(value, Qt::Key_Return);
    QCOMPARE(refused.count(), 2);
    QCOMPARE(typed.count(), 5);
    QLineEdit* sum = box(QStringLiteral("txtSumaMaxima_0"));
    sum->clear();
    // The sum box takes three digits; "x" is dropped and each of the five keys is reported,
    // bringing the count to 10.
    QTest::keyClicks(sum, QStringLiteral("9x876"));
    QCOMPARE(sum->text(), QStringLiteral("987"));
    QCOMPARE(typed.count(), 10);
    // Arrows and Tab only move.
    QTest::keyClick(sum, Qt::Key_Left);
    QCOMPARE(typed.count(), 10);
}

void RatingsEditorTest::emptyValueBecomesZeroAndEnteringSelectsTheText() {
    open();
    QLineEdit* value = box(valueBox(4, 9));
    QLineEdit* other = box(valueBox(4, 10));
    value->setText(QStringLiteral("25"));
    value->setFocus();
    // Entering a box selects its whole text.
    QTRY_COMPARE(value->selectedText(), QStringLiteral("25"));
    value->clear();
    other->setFocus();
    QTRY_VERIFY(other->hasFocus());
    // Left empty, a value box is filled with 0 when focus moves on.
    QCOMPARE(value->text(), QStringLiteral("0"));
    // Sum boxes are left empty, for the check to catch.
    QLineEdit* sum = box(QStringLiteral("txtSumaMinima_0"));
    sum->setFocus();
    sum->clear();
    other->setFocus();
    QTRY_VERIFY(other->hasFocus());
    QCOMPARE(sum->text(), QString());
}

// Nine forward presses go from block 1 to block 10, with no message for untouched intervals.
void RatingsEditorTest::firstAndLastBlocksOfferOneDirection() {
    open();
    for (int b = 1; b < 10; ++b) press("cmdMASBloque");
    QCOMPARE(blockShown(), QStringLiteral("GRUPO 10"));
    QVERIFY(!control("cmdMASBloque")->isEnabled());
    QVERIFY(control("cmdMENOSBloque")->isEnabled());
    QCOMPARE(dialog_->ratings().current, int16_t{10});
    QVERIFY(boxes_.shown.empty());
}

QTEST_MAIN(RatingsEditorTest)
#include "RatingsEditorTest.moc"

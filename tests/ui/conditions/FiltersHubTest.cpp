/*
 * Tests the filters hub and the three editors it opens for groups, twins and ratings. It also
 * checks that conditions set through those windows give the same conditioning counts and saved
 * base as the same conditions written straight into an AppState. Each test works on a new
 * MainWindowHarness from init. An editor is driven by a callback queued with onNextDialog before
 * the click that opens it, so one callback can queue the next dialog, which lets
 * setConditionsThroughTheWindows nest the editors inside the hub. Checkboxes chkFiltros_0, _1 and
 * _2 tick groups, twins and ratings, and those switches are read back from
 * conditions.filterActive.
 */
#include <QCheckBox>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QTest>
#include <fstream>
#include <memory>
#include <sstream>

#include "ControlLookup.h"
#include "DialogDriver.h"
#include "MainWindowHarness.h"
#include "TestFiles.h"
#include "conditions/Conditioning.h"
#include "core/Development.h"
#include "files/base/BaseWriter.h"
#include "ui/conditions/FiltersDialog.h"
#include "ui/conditions/GroupsDialog.h"
#include "ui/conditions/NumberChooserDialog.h"
#include "ui/conditions/RatingsDialog.h"
#include "ui/conditions/TwinsDialog.h"
#include "ui/main/MainWindow.h"

using namespace galopex;
using namespace galopex::test;

namespace {

constexpr int kRunTimeout = MainWindowHarness::kRunTimeout;

template <typename T = QWidget>
T* child(const QObject* parent, const QString& name) {
    return test::findControl<T>(parent, name);
}

void click(const QObject* window, const QString& name) {
    child<QAbstractButton>(window, name)->click();
}

// Picks the numbers of the next chooser that `opening` opens in `window`.
void pickNumbers(QDialog* window, const QString& opening, QList<int> numbers) {
    // The callback is queued before the click, so it runs on the chooser that click opens.
    // cmdNinguno clears every mark first, so only the given numbers stay, each clicked as label
    // lblAciertos_n.
    onNextDialog<NumberChooserDialog>([numbers](NumberChooserDialog* chooser) {
        click(chooser, QStringLiteral("cmdNinguno"));
        for (int n : numbers)
            QTest::mouseClick(child<QLabel>(chooser, QStringLiteral("lblAciertos_%1").arg(n)),
                              Qt::LeftButton);
        click(chooser, QStringLiteral("cmdVolver"));
    });
    click(window, opening);
}

// Select-all and Backspace empty the box through key events, and the new text is then typed, so
// the dialog's key handling sees what a user would type.
void typeInto(QDialog* window, const QString& box, const QString& text) {
    auto* edit = child<QLineEdit>(window, box);
    edit->setFocus();
    edit->selectAll();
    QTest::keyClick(edit, Qt::Key_Backspace);
    QTest::keyClicks(edit, text);
}

// Keeps every line except those containing DatosGeneracionFicheroXML, newlines included. When the
// text lacks a final newline, its last line ends at the text's size, so the line is still checked
// and kept or dropped. The direct save below sets that stamp to fixed values, so removing the
// lines makes the two files comparable.
std::string withoutStamp(const std::string& text) {
    std::string kept;
    size_t start = 0;
    while (start < text.size()) {
        size_t end = text.find('\n', start);
        end = end == std::string::npos ? text.size() : end + 1;
        const std::string line = text.substr(start, end - start);
        if (line.find("DatosGeneracionFicheroXML") == std::string::npos) kept += line;
        start = end;
    }
    return kept;
}

}  // namespace

class FiltersHubTest : public QObject {
    Q_OBJECT

  private slots:
    void init();
    void cleanup();

    void hubShowsItsTextsAndStoresTheTicksHoweverClosed();
    void groupsEditorTicksItsBox();
    void twinsEditorReloadsEveryTick();
    void aRefusedKeyInTheRatingsStillTicksTheirBox();
    void mainWindowButtonsOpenTheHubAndTheTwins();
    void conditionsSetThroughTheWindowsAreWhatTheEngineEvaluatesAndSaves();

  private:
    void openHub() {
        // Replacing hub_ destroys any earlier hub before the new one is shown.
        hub_ = std::make_unique<FiltersDialog>(h_->window->session(), h_->boxes);
        hub_->show();
    }
    bool ticked(int index) const {
        return child<QCheckBox>(hub_.get(), QStringLiteral("chkFiltros_%1").arg(index))
            ->isChecked();
    }
    uint8_t stored(FilterSwitch f) const { return h_->state.conditions.filterActive[f]; }
    void setConditionsThroughTheWindows();
    void setConditionsDirectly(ConditionSet& conditions) const;

    std::unique_ptr<MainWindowHarness> h_;
    std::unique_ptr<FiltersDialog> hub_;
};

void FiltersHubTest::init() {
    h_ = std::make_unique<MainWindowHarness>();
}

void FiltersHubTest::cleanup() {
    hub_.reset();
    h_->state.baseSaved = true;
    h_.reset();
}

void FiltersHubTest::hubShowsItsTextsAndStoresTheTicksHoweverClosed() {
    openHub();
    QCOMPARE(hub_->objectName(), QStringLiteral("frmFiltros"));
    QCOMPARE(hub_->windowTitle(), QStringLiteral("FILTROS"));
    QCOMPARE(child<QLabel>(hub_.get(), "lblTitulo")->text(),
             QStringLiteral("Filtros de condiciones"));
    QCOMPARE(child(hub_.get(), "cmdGrupos")->toolTip(),
             QStringLiteral("Definir grupos de carreras"));
    QCOMPARE(child(hub_.get(), "cmdGemelas")->toolTip(),
             QStringLiteral("Seleccionar las gemelas a jugar en el pronóstico GENERAL"));
    QCOMPARE(child(hub_.get(), "cmdValoraciones")->toolTip(),
             QStringLiteral("Filtro valoraciones por caballos"));
    QCOMPARE(child<QPushButton>(hub_.get(), "cmdValoraciones")->text(),
             QStringLiteral("VALORACIONES"));
    QCOMPARE(child(hub_.get(), "chkFiltros_1")->toolTip(),
             QStringLiteral("Activa o desactiva este filtro"));
    QCOMPARE(child<QPushButton>(hub_.get(), "cmdVolver")->text(), QStringLiteral("&Volver"));
    QVERIFY(!ticked(0) && !ticked(1) && !ticked(2));

    // Closed by its own close button.
    QTest::mouseClick(child<QCheckBox>(hub_.get(), "chkFiltros_2"), Qt::LeftButton);
    // A tick changes nothing stored until the hub closes.
    QCOMPARE(stored(kRatingsSwitch), 0);
    hub_->close();
    QCOMPARE(stored(kRatingsSwitch), 1);

    // Closed with Escape: the ticks are stored all the same.
    h_->state.conditions.filterActive[kGroupsSwitch] = 1;
    openHub();
    QVERIFY(ticked(0) && !ticked(1) && ticked(2));
    QTest::mouseClick(child<QCheckBox>(hub_.get(), "chkFiltros_0"), Qt::LeftButton);
    // Escape closes the hub and still stores the ticks.
    QTest::keyClick(hub_.get(), Qt::Key_Escape);
    QVERIFY(!hub_->isVisible());
    QCOMPARE(stored(kGroupsSwitch), 0);
    QCOMPARE(stored(kRatingsSwitch), 1);

    // Without changes, nothing changes.
    openHub();
    click(hub_.get(), QStringLiteral("cmdVolver"));
    QCOMPARE(stored(kGroupsSwitch), 0);
    QCOMPARE(stored(kTwinsSwitch), 0);
    QCOMPARE(stored(kRatingsSwitch), 1);
}

void FiltersHubTest::groupsEditorTicksItsBox() {
    // Although the current group is 7, the editor opens on group 1.
    h_->state.conditions.groups.current = 7;
    openHub();
    int shownGroup = 0;
    onNextDialog<GroupsDialog>([&shownGroup](GroupsDialog* groups) {
        // The label reads a word followed by the group number; the second space-separated field is
        // parsed.
        shownGroup = groups->findChild<QLabel*>("lblNumeroGrupo")->text().section(' ', 1).toInt();
        pickNumbers(groups, QStringLiteral("cmdModificarCarrera_0"), {4});
        pickNumbers(groups, QStringLiteral("cmdModificarGrupo"), {1});
        click(groups, QStringLiteral("cmdVolver"));
    });
    click(hub_.get(), QStringLiteral("cmdGrupos"));
    QCOMPARE(shownGroup, 1);
    QVERIFY(ticked(0));
    // The editor ticks box 0, but the switch is stored only when the hub closes.
    QCOMPARE(stored(kGroupsSwitch), 0);
    click(hub_.get(), QStringLiteral("cmdVolver"));
    QCOMPARE(stored(kGroupsSwitch), 1);
}

void FiltersHubTest::twinsEditorReloadsEveryTick() {
    h_->state.conditions.filterActive[kGroupsSwitch] = 1;
    openHub();
    // Groups is now unticked and ratings ticked; both must survive the twins editor.
    QTest::mouseClick(child<QCheckBox>(hub_.get(), "chkFiltros_0"), Qt::LeftButton);
    QTest::mouseClick(child<QCheckBox>(hub_.get(), "chkFiltros_2"), Qt::LeftButton);
    QVERIFY(!ticked(0));
    onNextDialog<TwinsDialog>([](TwinsDialog* twins) {
        QCOMPARE(twins->objectName(), QStringLiteral("frmFiltroGemelas"));
        click(twins, QStringLiteral("imgBorrarTodas"));
        click(twins, QStringLiteral("cmdVolver"));
    });
    click(hub_.get(), QStringLiteral("cmdGemelas"));
    // The twins tick comes from the editor; what the user ticked before is kept.
    QVERIFY(ticked(1));
    QVERIFY(!ticked(0));
    QVERIFY(ticked(2));
    // Back in the twins editor without a change: its tick stays as the user leaves it.
    QTest::mouseClick(child<QCheckBox>(hub_.get(), "chkFiltros_1"), Qt::LeftButton);
    // Closed without a change, the editor leaves box 1 unticked, as the user set it.
    onNextDialog<TwinsDialog>([](TwinsDialog* twins) { twins->close(); });
    click(hub_.get(), QStringLiteral("cmdGemelas"));
    QVERIFY(!ticked(1));
    hub_->close();
    QCOMPARE(stored(kGroupsSwitch), 0);
    QCOMPARE(stored(kTwinsSwitch), 0);
    QCOMPARE(stored(kRatingsSwitch), 1);
}

void FiltersHubTest::aRefusedKeyInTheRatingsStillTicksTheirBox() {
    // Although block 4 is current, the editor opens on block 1.
    h_->state.conditions.ratings.current = 4;
    openHub();
    QString shownBlock;
    onNextDialog<RatingsDialog>([&shownBlock](RatingsDialog* ratings) {
        shownBlock = ratings->findChild<QLabel*>("lblNumeroGrupo")->text();
        auto* value = child<QLineEdit>(ratings, "txtCarrera2_5");
        // A letter is refused and the value stays "0", yet the ratings box is still ticked on
        // return.
        QTest::keyClicks(value, QStringLiteral("x"));
        QCOMPARE(value->text(), QStringLiteral("0"));
        click(ratings, QStringLiteral("cmdVolver"));
    });
    click(hub_.get(), QStringLiteral("cmdValoraciones"));
    QCOMPARE(shownBlock, QStringLiteral("GRUPO 1"));
    QVERIFY(ticked(2));
    hub_->close();
    QCOMPARE(stored(kRatingsSwitch), 1);
}

void FiltersHubTest::mainWindowButtonsOpenTheHubAndTheTwins() {
    QVERIFY(h_->state.baseSaved);
    bool hubOpened = false;
    onNextDialog<FiltersDialog>([&hubOpened](FiltersDialog* hub) {
        hubOpened = true;
        click(hub, QStringLiteral("cmdVolver"));
    });
    click(h_->window.get(), QStringLiteral("cmdFiltros"));
    QVERIFY(hubOpened);
    // Opening the hub from the main window marks the base unsaved even though nothing was changed
    // in it.
    QVERIFY(!h_->state.baseSaved);
    QVERIFY(h_->boxes.shown.empty());

    h_->state.baseSaved = true;
    uint8_t switchWhileOpen = 0;
    onNextDialog<TwinsDialog>([this, &switchWhileOpen](TwinsDialog* twins) {
        QCOMPARE(twins->objectName(), QStringLiteral("frmFiltroGemelas"));
        switchWhileOpen = stored(kTwinsSwitch);
        twins->close();
    });
    click(h_->window.get(), QStringLiteral("cmdSeleccionarGemelas"));
    // Opening the twins editor from the main window switches twins on before the editor is shown.
    QCOMPARE(switchWhileOpen, 1);
    QCOMPARE(stored(kTwinsSwitch), 1);
    QVERIFY(!h_->state.baseSaved);
}

// Group 1: horse 1 in races 1 and 2, exactly one hit. Twins: the first three pairs offered.
// Ratings block 1: horse 1 of race 1 worth 5, horse 2 of race 2 worth 7, horse 1 of race 5
// worth 3, the sum between 3 and 10.
void FiltersHubTest::setConditionsThroughTheWindows() {
    onNextDialog<FiltersDialog>([](FiltersDialog* hub) {
        onNextDialog<GroupsDialog>([](GroupsDialog* groups) {
            pickNumbers(groups, QStringLiteral("cmdModificarCarrera_0"), {1});
            pickNumbers(groups, QStringLiteral("cmdModificarCarrera_1"), {1});
            pickNumbers(groups, QStringLiteral("cmdModificarGrupo"), {1});
            click(groups, QStringLiteral("cmdVolver"));
        });
        click(hub, QStringLiteral("cmdGrupos"));
        onNextDialog<TwinsDialog>([](TwinsDialog* twins) {
            // Row 0 is added three times; the final comparison expects pairs 1-2, 1-3 and 1-4, the
            // first three offered.
            auto* possible = child<QListWidget>(twins, "lstGemelasTotales");
            for (int k = 0; k < 3; ++k) {
                possible->setCurrentRow(0, QItemSelectionModel::ClearAndSelect);
                click(twins, QStringLiteral("cmdADD"));
            }
            click(twins, QStringLiteral("cmdVolver"));
        });
        click(hub, QStringLiteral("cmdGemelas"));
        onNextDialog<RatingsDialog>([](RatingsDialog* ratings) {
            typeInto(ratings, QStringLiteral("txtCarrera1_0"), QStringLiteral("5"));
            typeInto(ratings, QStringLiteral("txtCarrera2_1"), QStringLiteral("7"));
            typeInto(ratings, QStringLiteral("txtCarrera5_0"), QStringLiteral("3"));
            typeInto(ratings, QStringLiteral("txtSumaMinima_0"), QStringLiteral("3"));
            typeInto(ratings, QStringLiteral("txtSumaMaxima_0"), QStringLiteral("10"));
            click(ratings, QStringLiteral("cmdVolver"));
        });
        click(hub, QStringLiteral("cmdValoraciones"));
        click(hub, QStringLiteral("cmdVolver"));
    });
    click(h_->window.get(), QStringLiteral("cmdFiltros"));
}

void FiltersHubTest::setConditionsDirectly(ConditionSet& conditions) const {
    // Writes the conditions from the comment above straight into arrays whose index 0 is unused.
    // Groups are indexed group, race, horse. Ratings are indexed race, block, horse:
    // value[2][1][2] is the 7 for horse 2 of race 2.
    for (FilterSwitch f : {kGroupsSwitch, kTwinsSwitch, kRatingsSwitch})
        conditions.filterActive[f] = 1;
    conditions.groups.horse[1][1][1] = 1;
    conditions.groups.horse[1][2][1] = 1;
    conditions.groups.allowedHits[1][1] = 1;
    const uint8_t pairs[3][2] = {{1, 2}, {1, 3}, {1, 4}};
    for (int s = 1; s <= 3; ++s) {
        conditions.twins.first[s] = pairs[s - 1][0];
        conditions.twins.second[s] = pairs[s - 1][1];
    }
    conditions.twins.count = 3;
    conditions.ratings.value[1][1][1] = 5;
    conditions.ratings.value[2][1][2] = 7;
    conditions.ratings.value[5][1][1] = 3;
    conditions.ratings.min[1][1] = 3;
    conditions.ratings.max[1][1] = 10;
}

void FiltersHubTest::conditionsSetThroughTheWindowsAreWhatTheEngineEvaluatesAndSaves() {
    // Horses 1..3 in races 1..4, 1..4 in both race-5 positions.
    for (int p = 1; p <= 6; ++p)
        for (int h = 1; h <= (p <= 4 ? 3 : 4); ++h) h_->clickCell(p, h);
    // Three horses in each of races 1..4 and four in each race-5 position give 3^4 * 4 * 4 = 81 *
    // 16 = 1296 bets.
    QCOMPARE(h_->state.totalDev, 1296);
    setConditionsThroughTheWindows();
    QVERIFY(h_->boxes.shown.empty());

    click(h_->window.get(), QStringLiteral("cmdReducir"));
    // Reducing runs in the background, so the test waits until the window stops calculating before
    // reading its results.
    QTRY_VERIFY_WITH_TIMEOUT(!h_->window->calculating(), kRunTimeout);
    QVERIFY(h_->boxes.shown.empty());

    AppState direct;
    setConditionsDirectly(direct.conditions);
    // Rebuilds the bets from the window's own grid. passFlags gets totalDev + 1 entries for
    // one-based bets, and conditionBets returns how many were eliminated.
    const HorseSelection selection = forecastSelection(h_->window->session().grid, true);
    direct.totalDev = static_cast<int32_t>(developmentSize(selection));
    developForecast(selection, direct.bets);
    direct.passFlags.assign(static_cast<size_t>(direct.totalDev) + 1, 0);
    const int32_t eliminated = conditionBets(direct, true);
    const int32_t conditioned = direct.totalDev - eliminated;
    QCOMPARE(h_->window->session().state().conditionedCount, conditioned);
    QCOMPARE(child<QLabel>(h_->window.get(), "lblApuCondicionadas")->text(),
             QString::number(conditioned));
    // Every condition took its part.
    QVERIFY(direct.groupsDiscarded > 0 && direct.twinsDiscarded > 0 && direct.ratingsDiscarded > 0);
    QCOMPARE(h_->state.groupsDiscarded, direct.groupsDiscarded);
    QCOMPARE(h_->state.twinsDiscarded, direct.twinsDiscarded);
    QCOMPARE(h_->state.ratingsDiscarded, direct.ratingsDiscarded);
    QVERIFY(conditioned > 0);

    // The save chooser answers with windows.xml, written into the harness's folder.
    h_->chooser.names = {"windows.xml"};
    click(h_->window.get(), QStringLiteral("cmdGuardarBASE"));
    QVERIFY(h_->boxes.shown.empty());
    // The engine model is made from the direct state with the window's grid and options, so any
    // difference between the two files comes from the conditions.
    Session engineModel(direct);
    engineModel.grid = h_->window->session().grid;
    engineModel.options = h_->window->session().options;
    const std::string enginePath = h_->filePath("engine.xml");
    std::string error;
    QVERIFY(saveBase(engineModel, enginePath, error, BaseStamp{"fecha", "hora"}));
    const std::string written = test::fileBytes(h_->filePath("windows.xml"));
    // Checks some content directly, so the comparison below cannot pass on two files that both
    // lack the conditions.
    QVERIFY(written.find("<Filtro nombre=\"GEMELAS\" activado=\"1\">") != std::string::npos);
    QVERIFY(written.find("caballos=\"1\"") != std::string::npos);
    QCOMPARE(withoutStamp(written), withoutStamp(test::fileBytes(enginePath)));
}

QTEST_MAIN(FiltersHubTest)
#include "FiltersHubTest.moc"

/*
 * Tests the help actions and the message boxes behind them. Opening the manual and the about text
 * run against fake openers and fake boxes, which record what was asked of them. The real
 * QtMessageBoxes are checked by scheduling answerNextBox before the call that opens a modal box: a
 * polling timer finds the box inside its own event loop, copies what it shows into a SeenBox and
 * then answers it. So answerNextBox must be called first, or the modal call would block with
 * nobody to answer. The credits dialog is driven with synthetic mouse events sent straight to its
 * labels.
 */
#include <QAbstractButton>
#include <QApplication>
#include <QDir>
#include <QFile>
#include <QLabel>
#include <QMessageBox>
#include <QMouseEvent>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTimer>
#include <QtTest>
#include <functional>

#include "FakeDocumentOpener.h"
#include "FakeMessageBoxes.h"
#include "core/ProgramIdentity.h"
#include "ui/main/AuthorDialog.h"
#include "ui/main/HelpActions.h"
#include "ui/messages/QtMessageBoxes.h"

using galopex::AuthorDialog;
using galopex::QtMessageBoxes;
using galopex::test::FakeDocumentOpener;
using galopex::test::FakeMessageBoxes;
using galopex::test::ShownMessage;

namespace {

// The one message expected whenever the manual can't be found or its path no longer exists,
// compared whole: kind, title and text.
const ShownMessage kManualMissing{
    "error", "GALOPEX", "ERROR: FICHERO DE AYUDA(ayudaGalopex.pdf) NO ENCONTRADO O ERRONEO"};

// What a real box showed, copied by answerNextBox before the box is answered, so the checks can
// run after the modal call has returned.
struct SeenBox {
    QMessageBox::Icon icon = QMessageBox::NoIcon;
    QString title;
    QString text;
    QMessageBox::StandardButtons buttons;
    QMessageBox::StandardButton preselected = QMessageBox::NoButton;
    QStringList buttonTexts;
};

// Waits for the box the code under test opens, notes what it shows and answers it.
void answerNextBox(SeenBox& seen, const std::function<void(QMessageBox&)>& answer) {
    // A timer and not a direct call, because the code under test blocks inside the box's modal
    // loop, and only events handled in that loop, such as this timer's ticks, can reach the box.
    auto* poll = new QTimer;
    QObject::connect(poll, &QTimer::timeout, [poll, &seen, answer] {
        // Until the box is up there is no active modal message box; the tick then does nothing and
        // the timer tries again.
        auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
        if (!box) return;
        // Stopped before answering, so one call of answerNextBox answers one box only.
        poll->stop();
        poll->deleteLater();
        QStringList texts;
        for (QAbstractButton* button : box->buttons()) texts << button->text();
        // Sorted so the comparison does not depend on the order in which the style lays out the
        // buttons.
        texts.sort();
        seen = {box->icon(),
                box->windowTitle(),
                box->text(),
                box->standardButtons(),
                box->standardButton(box->defaultButton()),
                texts};
        // Answered last: clicking closes the box, so everything is read from it first.
        answer(*box);
    });
    poll->start(10);
}

// Builds an answer that clicks the box's button for the given standard button.
std::function<void(QMessageBox&)> press(QMessageBox::StandardButton button) {
    return [button](QMessageBox& box) { box.button(button)->click(); };
}

// Sends a left-button event at the widget's centre straight to it, bypassing the window system; a
// release carries no held buttons, since the left one has just been let go.
void mouse(QWidget* widget, QEvent::Type type) {
    const QPointF at = QRectF(widget->rect()).center();
    QMouseEvent event(type, at, widget->mapToGlobal(at), Qt::LeftButton,
                      type == QEvent::MouseButtonRelease ? Qt::NoButton : Qt::LeftButton, {});
    QApplication::sendEvent(widget, &event);
}

}  // namespace

class HelpTest : public QObject {
    Q_OBJECT

  private slots:
    // Both an empty path (no manual found) and a path into a folder that doesn't exist must give
    // the same error without reaching the opener.
    void aMissingManualIsReported_data() {
        QTest::addColumn<QString>("path");
        QTest::newRow("not found anywhere") << QString();
        QTest::newRow("gone since") << QStringLiteral("/no/such/folder/ayudagalopex.pdf");
    }
    void aMissingManualIsReported() {
        QFETCH(QString, path);
        FakeMessageBoxes boxes;
        FakeDocumentOpener opener;
        galopex::openManual(path.toStdString(), opener, boxes);
        QCOMPARE(boxes.shown, std::vector<ShownMessage>{kManualMissing});
        QVERIFY(opener.opened.empty());
    }

    // An empty file is written so that the path exists; the opener, built with false, still
    // records the path it was handed.
    void aManualNoViewerOpensIsShownWithItsPath() {
        QTemporaryDir folder;
        const std::string path = folder.filePath(QStringLiteral("ayudagalopex.pdf")).toStdString();
        QVERIFY(QFile(QString::fromStdString(path)).open(QIODevice::WriteOnly));
        FakeMessageBoxes boxes;
        FakeDocumentOpener opener(false);
        galopex::openManual(path, opener, boxes);
        QCOMPARE(opener.opened, std::vector<std::string>{path});
        // The manual is fine: the message says where it is, not that it is broken.
        const ShownMessage noViewer{"warning", "GALOPEX",
                                    "AVISO : El manual está en:\r\n" + path +
                                        "\r\npero ningún visor de PDF ha podido abrirlo. "
                                        "Puede abrirlo a mano."};
        // The path sits between "\r\n" line ends, exactly as it was passed in.
        QCOMPARE(boxes.shown, std::vector<ShownMessage>{noViewer});
    }

    // Beside the executable first, then in the data folder of the install (<prefix>/share).
    void theManualIsFoundBesideTheProgramOrInstalled_data() {
        QTest::addColumn<QString>("folder");
        QTest::newRow("beside") << QStringLiteral(".");
        QTest::newRow("installed") << QStringLiteral("../share/galopex");
    }
    // The file is written in the real program folder, or in ../share/galopex beside it; cleanPath
    // resolves the ".." so the path can equal what manualPath returns. The file is removed before
    // the checks, so a failed QCOMPARE, which returns at once, leaves nothing behind.
    void theManualIsFoundBesideTheProgramOrInstalled() {
        QFETCH(QString, folder);
        const QDir programFolder(QCoreApplication::applicationDirPath());
        QVERIFY(programFolder.mkpath(folder));
        const QString path =
            QDir::cleanPath(programFolder.filePath(folder + QStringLiteral("/ayudagalopex.pdf")));
        QVERIFY(QFile(path).open(QIODevice::WriteOnly));
        const std::string found = galopex::manualPath();
        FakeMessageBoxes boxes;
        FakeDocumentOpener opener;
        galopex::openManual(opener, boxes);
        QFile::remove(path);
        if (folder != QStringLiteral(".")) programFolder.rmpath(folder);  // only emptied ones go

        QCOMPARE(QString::fromStdString(found), path);
        QCOMPARE(opener.opened, std::vector<std::string>{found});
        QVERIFY(boxes.shown.empty());
    }

    // Built from the version macro and the publisher web constant, with "\r\n" between the lines.
    void aboutShowsNameVersionDateAndWeb() {
        FakeMessageBoxes boxes;
        galopex::showAbout(boxes);
        const std::string text = std::string("GALOPEX\r\n\r\nVersión : ") + GALOPEX_VERSION +
                                 "\r\nFecha : 17/12/2007\r\n" + galopex::kPublisherWeb;
        QCOMPARE(boxes.shown, (std::vector<ShownMessage>{{"information", "GALOPEX", text}}));
    }

    // The "\r\n" of the text reaches the real box as "\n"; errors get the Critical icon, warnings
    // the Warning one, both with Ok alone.
    void errorsAndWarningsShowTheirIconAndOk() {
        QtMessageBoxes boxes;
        SeenBox seen;
        answerNextBox(seen, press(QMessageBox::Ok));
        boxes.error("ERROR: uno\r\ndos");
        QCOMPARE(seen.icon, QMessageBox::Critical);
        QCOMPARE(seen.title, QStringLiteral("GALOPEX"));
        QCOMPARE(seen.text, QStringLiteral("ERROR: uno\ndos"));
        QCOMPARE(seen.buttons, QMessageBox::StandardButtons(QMessageBox::Ok));

        answerNextBox(seen, press(QMessageBox::Ok));
        boxes.warning("AVISO : tres");
        QCOMPARE(seen.icon, QMessageBox::Warning);
        QCOMPARE(seen.title, QStringLiteral("GALOPEX"));
        QCOMPARE(seen.buttons, QMessageBox::StandardButtons(QMessageBox::Ok));
    }

    // No is the default button, so a question is not answered yes by mistake. Yes gives true, and
    // both No and Escape give false.
    void questionsOfferYesAndNoWithNoPreselected() {
        QtMessageBoxes boxes;
        SeenBox seen;
        answerNextBox(seen, press(QMessageBox::Yes));
        QVERIFY(boxes.ask("¿ Desea continuar de todas formas ?"));
        QCOMPARE(seen.icon, QMessageBox::Question);
        QCOMPARE(seen.title, QStringLiteral("GALOPEX"));
        QCOMPARE(seen.text, QStringLiteral("¿ Desea continuar de todas formas ?"));
        QCOMPARE(seen.buttons, QMessageBox::Yes | QMessageBox::No);
        QCOMPARE(seen.preselected, QMessageBox::No);
        // The mnemonic markers are part of the captions; after sorting, "&No" comes before "&Sí".
        QCOMPARE(seen.buttonTexts, QStringList({QStringLiteral("&No"), QStringLiteral("&Sí")}));

        answerNextBox(seen, press(QMessageBox::No));
        QVERIFY(!boxes.ask("otra"));
        answerNextBox(seen, [](QMessageBox& box) { QTest::keyClick(&box, Qt::Key_Escape); });
        QVERIFY(!boxes.ask("y otra"));
    }

    // The title is passed in here, unlike error, warning and ask, where the test sees it set by
    // the box itself.
    void informationCarriesItsOwnTitle() {
        QtMessageBoxes boxes;
        SeenBox seen;
        answerNextBox(seen, press(QMessageBox::Ok));
        boxes.information("GALOPEX", galopex::aboutText());
        QCOMPARE(seen.icon, QMessageBox::Information);
        QCOMPARE(seen.title, QStringLiteral("GALOPEX"));
        QVERIFY(seen.text.startsWith(QStringLiteral("GALOPEX\n\nVersión : ")));
    }

    // Two labels stand for the back button's normal and lit looks. Hovering the normal one shows
    // the lit one; a press on the icons label restores the normal one without closing; a press and
    // release on the normal label hides the dialog.
    void creditsButtonLightsUpAndCloses() {
        AuthorDialog credits;
        credits.show();
        auto* icons = credits.findChild<QLabel*>(QStringLiteral("picICONOS"));
        auto* normal = credits.findChild<QLabel*>(QStringLiteral("cmdVolver_0"));
        auto* lit = credits.findChild<QLabel*>(QStringLiteral("cmdVolver_1"));
        auto* emblem = credits.findChild<QLabel*>(QStringLiteral("Image1"));
        QVERIFY(icons && normal && lit && emblem);
        QVERIFY(!emblem->pixmap().isNull() && !icons->pixmap().isNull());
        QVERIFY(normal->isVisible() && !lit->isVisible());

        mouse(normal, QEvent::MouseMove);
        QVERIFY(lit->isVisible() && !normal->isVisible());
        mouse(icons, QEvent::MouseButtonPress);
        QVERIFY(normal->isVisible() && !lit->isVisible());
        QVERIFY(credits.isVisible());

        // Both halves of a click are sent; the dialog is checked only after the release.
        mouse(normal, QEvent::MouseButtonPress);
        mouse(normal, QEvent::MouseButtonRelease);
        QVERIFY(!credits.isVisible());
    }
};

QTEST_MAIN(HelpTest)
#include "HelpTest.moc"

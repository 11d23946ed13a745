#include <QApplication>
#include <QIcon>

#include "core/AppState.h"
#include "files/TempFileRegistry.h"
#include "printing/painter/PrintingMemory.h"
#include "printing/painter/QtChatterSilenced.h"
#include "ui/files/GenericFileChooser.h"
#include "ui/main/MainWindow.h"
#include "ui/messages/DesktopDocumentOpener.h"
#include "ui/messages/QtMessageBoxes.h"
#include "ui/messages/QtSpanishTexts.h"

int main(int argc, char* argv[]) {
    galopex::keepPrintingMemory();
    galopex::silenceQtChatter();
    QApplication app(argc, argv);
    galopex::removeTempFilesOnSignals();
    QApplication::setApplicationName(QStringLiteral("galopex"));
    // Ties the windows to the menu entry galopex.desktop and its icon, once installed.
    QGuiApplication::setDesktopFileName(QStringLiteral("galopex"));
    QApplication::setWindowIcon(QIcon::fromTheme(QStringLiteral("galopex")));
    galopex::installSpanishQtTexts(app);
    galopex::AppState state;
    galopex::QtMessageBoxes boxes;
    galopex::GenericFileChooser chooser(boxes);
    galopex::DesktopDocumentOpener opener;
    galopex::MainWindow window(state, boxes, chooser, opener);
    boxes.setParentWindow(&window);
    chooser.setParentWindow(&window);
    window.show();
    int status = QApplication::exec();
    // A save cut short as the program closes leaves no temporary file behind.
    galopex::TempFileRegistry::removeAll();
    return status;
}

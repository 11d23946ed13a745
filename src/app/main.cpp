#include <QApplication>

#include "core/AppState.h"
#include "ui/DesktopDocumentOpener.h"
#include "ui/GenericFileChooser.h"
#include "ui/MainWindow.h"
#include "ui/QtMessageBoxes.h"
#include "ui/QtSpanishTexts.h"

int main(int argc, char* argv[]) {
    QApplication app(argc, argv);
    QApplication::setApplicationName(QStringLiteral("galopex"));
    galopex::installSpanishQtTexts(app);
    galopex::AppState state;
    galopex::QtMessageBoxes boxes;
    galopex::GenericFileChooser chooser(boxes);
    galopex::DesktopDocumentOpener opener;
    galopex::MainWindow window(state, boxes, chooser, opener);
    boxes.setParentWindow(&window);
    chooser.setParentWindow(&window);
    window.show();
    return QApplication::exec();
}

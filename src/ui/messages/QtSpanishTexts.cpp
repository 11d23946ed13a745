/*
 * Loads Qt's own Spanish (Spain) texts from Qt's translations folder and installs them on the
 * application.
 */
#include "ui/messages/QtSpanishTexts.h"

#include <QCoreApplication>
#include <QLibraryInfo>
#include <QLocale>
#include <QTranslator>

namespace galopex {

bool installSpanishQtTexts(QCoreApplication& application) {
    // Owned by the application, so the installed translator lives as long as it; a failed load
    // deletes it at once.
    auto* translator = new QTranslator(&application);
    if (!translator->load(QLocale(QLocale::Spanish, QLocale::Spain), QStringLiteral("qtbase"),
                          QStringLiteral("_"),
                          QLibraryInfo::path(QLibraryInfo::TranslationsPath))) {
        delete translator;
        return false;
    }
    return QCoreApplication::installTranslator(translator);
}

}  // namespace galopex

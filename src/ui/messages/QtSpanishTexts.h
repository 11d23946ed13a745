#pragma once

class QCoreApplication;

namespace galopex {

// Makes the texts Qt itself shows (context menus of text boxes, standard buttons and dialogs)
// Spanish, like the rest of the program, from the system's Qt translations. Returns false when
// they are not installed; Qt's own English texts stay then.
bool installSpanishQtTexts(QCoreApplication& application);

}  // namespace galopex

#pragma once

#include <QObject>
#include <QString>
#include <QtGlobal>

namespace galopex::test {

// The control named `name` below `root`; a test that names a control the window lacks stops
// at once with that name rather than crashing later on a null pointer.
template <typename T>
T* findControl(const QObject* root, const QString& name) {
    T* found = root->findChild<T*>(name);
    if (found == nullptr) qFatal("no control %s", qPrintable(name));
    return found;
}

}  // namespace galopex::test

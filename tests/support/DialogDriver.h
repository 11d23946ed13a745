#pragma once

#include <QApplication>
#include <QDialog>
#include <QTimer>
#include <functional>
#include <memory>

namespace galopex {

// A modal window blocks in exec(). Call this before the click that opens one: once a window of
// type T is the active modal window, `drive` runs with it and should close it (a window it
// leaves open is closed after it, unchecked). Gives up after `patienceMs`, so that a window that
// never opens is not mistaken for a later one.
template <typename T>
void onNextDialog(std::function<void(T*)> drive, int patienceMs = 5000) {
    auto* timer = new QTimer;
    auto waited = std::make_shared<int>(0);
    constexpr int kTick = 10;
    QObject::connect(timer, &QTimer::timeout, [timer, drive, waited, patienceMs] {
        *waited += kTick;
        T* dialog = qobject_cast<T*>(QApplication::activeModalWidget());
        if (dialog == nullptr && *waited < patienceMs) return;
        timer->stop();
        timer->deleteLater();
        if (dialog == nullptr) return;
        drive(dialog);
        // A check that failed inside `drive` may have left it open: never block the test.
        if (dialog->isVisible()) dialog->QDialog::done(QDialog::Rejected);
    });
    timer->start(kTick);
}

}  // namespace galopex

#include <QSignalSpy>
#include <QTest>
#include <QThread>
#include <chrono>
#include <new>
#include <string>
#include <thread>
#include <vector>

#include "RationedThreads.h"
#include "RecordingNotifier.h"
#include "core/Progress.h"
#include "ui/widgets/JobWorker.h"

using namespace galopex;

class JobWorkerTest : public QObject {
    Q_OBJECT

  private slots:
    // The job's value reaches `then` on the window's thread, before the job's messages are
    // shown and before finished(): the window has its result when it unlocks.
    void handsTheResultToTheWindowsThreadFirst() {
        test::RecordingNotifier shown;
        JobWorker worker(shown);
        std::vector<std::string> order;
        connect(&worker, &JobWorker::finished, this,
                [&] { order.push_back("finished after " + std::to_string(shown.errors.size())); });
        QThread* jobThread = nullptr;
        QThread* thenThread = nullptr;
        int received = 0;
        worker.start(
            [&jobThread](Progress&, Notifier& notifier) {
                jobThread = QThread::currentThread();
                notifier.error("aviso");
                return 42;
            },
            [&](int value) {
                received = value;
                thenThread = QThread::currentThread();
                order.push_back("then after " + std::to_string(shown.errors.size()));
            });
        QVERIFY(worker.running());
        QVERIFY(QTest::qWaitFor([&] { return !worker.running(); }, 10000));

        QCOMPARE(received, 42);
        QCOMPARE(thenThread, QThread::currentThread());
        QVERIFY(jobThread != QThread::currentThread());
        QCOMPARE(order, (std::vector<std::string>{"then after 0", "finished after 1"}));
        QCOMPARE(shown.errors, std::vector<std::string>{"aviso"});
    }

    // With no thread to be had the job does not run: the refusal is shown, nothing is handed
    // back, and finished() unlocks the window; the next job runs once a thread is given.
    void aRefusedThreadIsShownAndUnlocksTheWindow() {
        test::RecordingNotifier shown;
        JobWorker worker(shown, nullptr, &rationedThread);
        QSignalSpy finished(&worker, &JobWorker::finished);
        threadsLeft = 0;
        bool ran = false;
        bool handedBack = false;
        QVERIFY(!worker.start([&ran](Progress&, Notifier&) { return ran = true; },
                              [&](bool) { handedBack = true; }));
        QVERIFY(!worker.running());
        QCOMPARE(finished.count(), 1);
        QVERIFY(!ran);
        QVERIFY(!handedBack);
        QCOMPARE(shown.errors, std::vector<std::string>{"ERROR: No se pudo empezar el proceso: "
                                                        "Recurso no disponible por ahora"});
        threadsLeft = 1;
        QVERIFY(
            worker.start([](Progress&, Notifier&) { return 7; }, [&](int) { handedBack = true; }));
        QVERIFY(QTest::qWaitFor([&] { return !worker.running(); }, 10000));
        QVERIFY(handedBack);
        QCOMPARE(finished.count(), 2);
    }

    // A job out of memory hands nothing back; the shortage is shown and the window unlocks.
    void aJobOutOfMemoryIsShownAndHandsNothingBack() {
        test::RecordingNotifier shown;
        JobWorker worker(shown);
        QSignalSpy finished(&worker, &JobWorker::finished);
        bool handedBack = false;
        QVERIFY(worker.start([](Progress&, Notifier&) -> int { throw std::bad_alloc(); },
                             [&](int) { handedBack = true; }));
        QVERIFY(QTest::qWaitFor([&] { return !worker.running(); }, 10000));
        QVERIFY(!handedBack);
        QCOMPARE(finished.count(), 1);
        QCOMPARE(shown.errors, std::vector<std::string>{
                                   "ERROR: No hay memoria suficiente para terminar el proceso."});
    }

    // "Detener" reaches the job through its Progress; the job still hands back what it has.
    void aStoppedJobStillHandsBackItsResult() {
        test::RecordingNotifier shown;
        JobWorker worker(shown);
        bool stopped = false;
        worker.start(
            [](Progress& progress, Notifier&) {
                while (!progress.stopRequested())
                    std::this_thread::sleep_for(std::chrono::milliseconds(1));
                return true;
            },
            [&](bool value) { stopped = value; });
        worker.requestStop();
        QVERIFY(QTest::qWaitFor([&] { return !worker.running(); }, 10000));
        QVERIFY(stopped);
    }

    // A worker shut down (its window going away) hands nothing back and shows nothing.
    void aJobShutDownHandsNothingBack() {
        test::RecordingNotifier shown;
        JobWorker worker(shown);
        QSignalSpy finished(&worker, &JobWorker::finished);
        bool handedBack = false;
        worker.start(
            [](Progress& progress, Notifier& notifier) {
                while (!progress.stopRequested())
                    std::this_thread::sleep_for(std::chrono::milliseconds(1));
                notifier.error("never shown");
                return 0;
            },
            [&](int) { handedBack = true; });
        worker.shutDown();
        QTest::qWait(50);
        QVERIFY(!worker.running());
        QVERIFY(!handedBack);
        QCOMPARE(finished.count(), 0);
        QVERIFY(shown.errors.empty());
    }

    // Each job gets a fresh Progress: the stop of one never ends the next.
    void aStopDoesNotReachTheNextJob() {
        test::RecordingNotifier shown;
        JobWorker worker(shown);
        worker.start(
            [](Progress& progress, Notifier&) {
                while (!progress.stopRequested())
                    std::this_thread::sleep_for(std::chrono::milliseconds(1));
                return 0;
            },
            [](int) {});
        worker.requestStop();
        QVERIFY(QTest::qWaitFor([&] { return !worker.running(); }, 10000));
        bool stopAtStart = true;
        worker.start([](Progress& progress, Notifier&) { return progress.stopRequested(); },
                     [&](bool value) { stopAtStart = value; });
        QVERIFY(QTest::qWaitFor([&] { return !worker.running(); }, 10000));
        QVERIFY(!stopAtStart);
    }
};

QTEST_MAIN(JobWorkerTest)
#include "JobWorkerTest.moc"

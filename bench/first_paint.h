// SPDX-License-Identifier: MIT
// The start-up probe shared by the two programs that startup_bench runs: once a picture label
// has painted and the event that painted it (with the rest of the window and the flush to the
// screen) is done, it writes how long the process took to get there and quits the program.
//
// startup_bench puts the CLOCK_MONOTONIC time at which it started the process, in
// nanoseconds, into QUELLORY_BENCH_SPAWN_NS; the probe writes "<nanoseconds>\n" to stdout.
#pragma once

#include <QCoreApplication>
#include <QEvent>
#include <QObject>
#include <QWidget>
#include <cstdio>
#include <cstdlib>
#include <ctime>

class FirstPaintProbe : public QObject {
public:
    explicit FirstPaintProbe(QWidget* picture) : QObject(picture) {
        picture->installEventFilter(this);
    }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override {
        if (event->type() == QEvent::Paint && !m_seen) {
            m_seen = true;
            // Queued: it runs after the paint, the rest of the frame and the flush.
            QMetaObject::invokeMethod(
                this,
                [] {
                    std::printf("%lld\n", NowNs() - SpawnNs());
                    std::fflush(stdout);
                    QCoreApplication::exit(0);
                },
                Qt::QueuedConnection);
        }
        return QObject::eventFilter(watched, event);
    }

private:
    static long long NowNs() {
        timespec now{};
        clock_gettime(CLOCK_MONOTONIC, &now);
        return now.tv_sec * 1000000000LL + now.tv_nsec;
    }

    static long long SpawnNs() {
        const char* spawn = std::getenv("QUELLORY_BENCH_SPAWN_NS");
        return spawn != nullptr ? std::atoll(spawn) : 0;
    }

    bool m_seen = false;
};

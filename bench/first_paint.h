// SPDX-License-Identifier: MIT
// The start-up probe shared by the two programs that startup_bench runs: once a picture label
// has painted and the event that painted it (with the rest of the window and the flush to the
// screen) is done, it writes how long the process took to get there and quits the program.
//
// startup_bench puts the CLOCK_MONOTONIC time at which it started the process, in
// nanoseconds, into QUELLORY_BENCH_SPAWN_NS; the probe writes "<wall> <cpu>\n" to stdout: the
// nanoseconds since then, and the processor time the process has used, which other load on
// the machine disturbs much less.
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
                    std::printf("%lld %lld\n", NowNs() - SpawnNs(), CpuNs());
                    std::fflush(stdout);
                    QCoreApplication::exit(0);
                },
                Qt::QueuedConnection);
        }
        return QObject::eventFilter(watched, event);
    }

private:
    static long long Nanoseconds(clockid_t clock) {
        timespec now{};
        clock_gettime(clock, &now);
        return now.tv_sec * 1000000000LL + now.tv_nsec;
    }

    static long long NowNs() { return Nanoseconds(CLOCK_MONOTONIC); }
    static long long CpuNs() { return Nanoseconds(CLOCK_PROCESS_CPUTIME_ID); }

    static long long SpawnNs() {
        const char* spawn = std::getenv("QUELLORY_BENCH_SPAWN_NS");
        return spawn != nullptr ? std::atoll(spawn) : 0;
    }

    bool m_seen = false;
};

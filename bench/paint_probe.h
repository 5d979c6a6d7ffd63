// SPDX-License-Identifier: MIT
// Takes the time at which a widget has painted, for the benchmarks that measure up to a frame.
#pragma once

#include "bench/statistics.h"

#include <QEvent>
#include <QObject>

// Notes when the picture label has painted: it delivers the label's paint event itself and
// takes the time once the label is done.
class PaintProbe : public QObject {
public:
    int Paints = 0;
    Clock::time_point LastPainted;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override {
        if (event->type() != QEvent::Paint)
            return QObject::eventFilter(watched, event);
        watched->event(event);
        LastPainted = Clock::now();
        ++Paints;
        return true;
    }
};

// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QEvent>
#include <QObject>
#include <QPaintEvent>
#include <QRegion>
#include <QStringList>

// Install as an event filter on the widgets to watch. Records the paint
// events that reach them: how many, the names of the widgets painted (each
// once, in the order of their first paint), and the union of the painted
// regions, each in its own widget's coordinates.
class PaintRecorder : public QObject {
public:
    int paints = 0;
    QStringList painted;
    QRegion region;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        if (event->type() == QEvent::Paint) {
            ++paints;
            if (!painted.contains(watched->objectName()))
                painted << watched->objectName();
            region += static_cast<QPaintEvent*>(event)->region();
        }
        return false;
    }
};

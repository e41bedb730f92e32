// SPDX-License-Identifier: GPL-3.0-or-later

// Leaving the program: every close asks first.
#include "form1.h"

#include "message_boxes.h"

#include "sound_cue_player.h"

#include <QCloseEvent>
#include <QThread>

void TForm1::KilepKepClick()
{
    close();
}

void TForm1::closeEvent(QCloseEvent* event)
{
    if (FormCloseQuery())
        event->accept();
    else
        event->ignore();
}

bool TForm1::FormCloseQuery()
{
    if (!ConfirmExit(*this))
        return false;
    // The waits block on purpose: each clip plays out before the next.
    m_sounds.PlaySoundCue("Viszlat");
    QThread::msleep(1300);
    m_sounds.PlaySoundCue("ABulinakVege");
    QThread::msleep(2500);
    return true;
}

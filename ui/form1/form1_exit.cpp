// SPDX-License-Identifier: GPL-3.0-or-later

// Leaving the program: every close asks first, and only a yes ends it.
#include "form1/form1.h"

#include "form1/farewell.h"
#include "form1/message_boxes.h"

#include <QCloseEvent>

void TForm1::KilepKepClick()
{
    // One question at a time: it answers every close asked for meanwhile.
    if (m_askingToLeave)
        return;
    m_askingToLeave = true;
    m_leaving = FormCloseQuery();
    m_askingToLeave = false;
    if (m_leaving)
        close();
}

void TForm1::closeEvent(QCloseEvent* event)
{
    if (m_leaving) {
        event->accept();
        return;
    }
    // Qt grants a close that arrives while another close is being handled,
    // so the question is never asked inside one: this close is refused, and
    // asks once the window system is done with it.
    event->ignore();
    if (!m_askingToLeave)
        QMetaObject::invokeMethod(this, &TForm1::KilepKepClick, Qt::QueuedConnection);
}

bool TForm1::FormCloseQuery()
{
    if (!ConfirmExit(*this))
        return false;
    EventLoopClock clock;
    SayFarewell(m_sounds, *this, clock);
    return true;
}

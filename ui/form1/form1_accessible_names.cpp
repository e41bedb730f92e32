// SPDX-License-Identifier: GPL-3.0-or-later

#include "form1/form1_accessible_names.h"

#include "form1/form1_controls.h"
#include "widgets/click_group_box.h"
#include "widgets/click_label.h"

#include <QProgressBar>
#include <QSlider>
#include <QTextEdit>

void NameForAssistiveTools(QWidget& form, const Form1Controls& controls)
{
    // The window title scrolls; a screen reader gets a name that stands still.
    form.setAccessibleName(QStringLiteral("Ternavik"));
    // The title line too, until a range gives it its full text.
    controls.Label2->setAccessibleName(controls.Label2->text());

    controls.Osszszoveg->setSpokenCaption(controls.Label3->text());
    controls.JoSzoveg->setSpokenCaption(controls.Label4->text());
    controls.RosszSzoveg->setSpokenCaption(controls.Label5->text());
    controls.IdotulSzoveg->setSpokenCaption(controls.Label6->text());
    controls.Miota->setSpokenCaption(QStringLiteral("Gyakorlási idő:"));
    controls.ElteltIdo->setSpokenCaption(QStringLiteral("Eltelt idő:"));
    controls.MennyiIdoLbl->setSpokenCaption(QStringLiteral("Válaszidő:"));

    controls.ProgressBar->setAccessibleName(QStringLiteral("Eltelt idő"));
    controls.TimerTrack->setAccessibleName(QStringLiteral("Válaszidő"));
    controls.SzamkorBox->setAccessibleName(QStringLiteral("Számkör"));
    controls.Memo->setAccessibleName(QStringLiteral("Napló"));
}

// SPDX-License-Identifier: GPL-3.0-or-later

// Each answer empties the field; the text it held must not pile up as undo
// history, answer after answer, in a field whose undo nothing can reach.
#include "form1_fixture.h"

class TestAnswerFieldHistory : public QObject {
    Q_OBJECT

private slots:
    void answerLeavesNoHistoryBehind()
    {
        Form1Fixture fixture;
        QVERIFY(fixture.ShowActive());
        QLineEdit& field = *fixture.Ui().Eredmeny;
        const int posed = fixture.Form().State().QuestionCount;
        fixture.Answer(fixture.RightAnswer());
        QCOMPARE(fixture.Form().State().QuestionCount, posed + 1);
        QCOMPARE(field.text(), QString());
        QVERIFY(!field.isUndoAvailable());
    }
};

QTEST_MAIN(TestAnswerFieldHistory)
#include "tst_answer_field_history.moc"

// SPDX-License-Identifier: GPL-3.0-or-later

#include "accessibility/accessibility.h"
#include "accessibility/accessible_click_label.h"
#include "accessibility/spoken.h"
#include "form1/form1_design.h"
#include "form1_fixture.h"
#include "title_scroller.h"
#include "widgets/click_label.h"
#include "widgets/pie_gauge.h"

#include <QAccessible>
#include <QAccessibleActionInterface>
#include <QAccessibleTextInterface>
#include <QAccessibleValueInterface>
#include <QProgressBar>
#include <QRadioButton>
#include <QSlider>
#include <QTextEdit>

#include <utility>

// Qt dispatches accessibility events only while a screen reader's bridge is
// active, which no test platform offers; these tests read what a screen
// reader would query: roles, names, descriptions, values and actions.
namespace {

QAccessibleInterface& Accessible(QObject* object)
{
    QAccessibleInterface* accessible = QAccessible::queryAccessibleInterface(object);
    if (accessible == nullptr)
        qFatal("no accessible interface for %s", qPrintable(object->objectName()));
    return *accessible;
}

QString Title(NumberRange range)
{
    return QString::fromStdString(FullTitle(range));
}

QString Name(QObject* object)
{
    return Accessible(object).text(QAccessible::Name);
}

// A screen reader listening while it lives: what the window says is
// recorded, with the widget it was said at, in place of the platform's
// delivery.
class ListeningScreenReader {
public:
    ListeningScreenReader()
    {
        s_heard.clear();
        m_delivery = InstallSpokenDelivery([](QWidget& widget, const Spoken& spoken) {
            s_heard.push_back({widget.objectName(), spoken});
        });
    }
    ~ListeningScreenReader() { InstallSpokenDelivery(m_delivery); }
    ListeningScreenReader(const ListeningScreenReader&) = delete;
    ListeningScreenReader& operator=(const ListeningScreenReader&) = delete;

    static QList<std::pair<QString, Spoken>> TakeHeard() { return std::exchange(s_heard, {}); }

private:
    static inline QList<std::pair<QString, Spoken>> s_heard;
    SpokenDelivery m_delivery = nullptr;
};

} // namespace

class TestForm1Accessibility : public QObject {
    Q_OBJECT

private:
    QWidget* Control(const QString& name)
    {
        auto* widget = m_fixture->Form().findChild<QWidget*>(name);
        if (widget == nullptr)
            qFatal("no control %s", qPrintable(name));
        return widget;
    }

private slots:
    void init() { m_fixture = std::make_unique<Form1Fixture>(); }
    void cleanup() { m_fixture.reset(); }

    // Each picture and caption a click acts on is a button named by its
    // caption or hint, described by its hint, and pressing it runs the click.
    void clickablePicturesAndCaptionsAreButtons_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<QString>("description");
        QTest::addColumn<QString>("effect");
        // clang-format off
        QTest::newRow("KivonKep") << "Átváltás kivonásra" << "Átváltás kivonásra" << "subtraction";
        QTest::newRow("KivonSzoveg") << "Kivonás" << "Átváltás kivonásra" << "subtraction";
        QTest::newRow("OszzeadKep") << "Átváltás összeadásra" << "Átváltás összeadásra" << "addition";
        QTest::newRow("OsszeadSzoveg") << "Összeadás" << "Átváltás összeadásra" << "addition";
        QTest::newRow("Ujrakep") << "Számlálók nullázása" << "Számlálók nullázása" << "reset";
        QTest::newRow("UjraKezdSzoveg") << "Újrakezdés" << "Számlálók nullázása" << "reset";
        QTest::newRow("KilepKep") << "Kilépés" << "Kilépés" << "exit";
        QTest::newRow("KilepSzoveg") << "Kilépés" << "Kilépés" << "exit";
        QTest::newRow("Label2") << Title(NumberRange::Ten) << "Kattintásra megáll, duplára elindul"
                                << "title stops";
        // clang-format on
    }
    void clickablePicturesAndCaptionsAreButtons()
    {
        QFETCH(QString, name);
        QFETCH(QString, description);
        QFETCH(QString, effect);
        QVERIFY(m_fixture->ShowActive());
        TForm1& form = m_fixture->Form();
        m_fixture->Answer(m_fixture->RightAnswer());
        if (effect == QLatin1String("addition"))
            form.KivonSzovegClick();

        QAccessibleInterface& button = Accessible(Control(QString::fromLatin1(QTest::currentDataTag())));
        QCOMPARE(button.role(), QAccessible::Button);
        QCOMPARE(button.text(QAccessible::Name), name);
        QCOMPARE(button.text(QAccessible::Description), description);
        QAccessibleActionInterface* actions = button.actionInterface();
        QVERIFY(actions != nullptr);
        QVERIFY(actions->actionNames().contains(QAccessibleActionInterface::pressAction()));

        bool asked = false;
        if (effect == QLatin1String("exit")) {
            WhenMessageBoxOpens([&](QMessageBox& box) {
                asked = true;
                ButtonCaptioned(box, QStringLiteral("&Nem"))->click();
            });
        }
        const auto done = [&] {
            if (effect == QLatin1String("subtraction"))
                return form.State().Mode == DrillMode::Subtraction;
            if (effect == QLatin1String("addition"))
                return form.State().Mode == DrillMode::Addition;
            if (effect == QLatin1String("reset"))
                return form.State().CorrectCount == 0;
            if (effect == QLatin1String("exit"))
                return asked && form.isVisible();
            return !form.Ui().SzovegMozogTimer->isActive();
        };
        // The call returns before the click runs, so a caller is never held
        // by the exit question.
        actions->doAction(QAccessibleActionInterface::pressAction());
        QVERIFY(!done());
        QTRY_VERIFY(done());
    }

    // The title is heard whole with its range, however far it has scrolled,
    // and its double click is an action too.
    void titleIsHeardWholeAndRestartsByAction()
    {
        QVERIFY(m_fixture->ShowActive());
        TForm1& form = m_fixture->Form();
        const Form1Controls& ui = form.Ui();
        QTest::keyClick(ui.Eredmeny, Qt::Key_F2);
        for (int i = 0; i < 5; ++i)
            form.SzovegMozogTimerTimer();
        QVERIFY(ui.Label2->text() != Title(NumberRange::Twenty));
        QCOMPARE(Name(ui.Label2), Title(NumberRange::Twenty));
        QCOMPARE(Name(&form), QStringLiteral("Ternavik"));

        QAccessibleActionInterface* actions = Accessible(ui.Label2).actionInterface();
        actions->doAction(QAccessibleActionInterface::pressAction());
        QTRY_VERIFY(!ui.SzovegMozogTimer->isActive());
        QVERIFY(actions->actionNames().contains(AccessibleClickLabel::doubleClickAction()));
        actions->doAction(AccessibleClickLabel::doubleClickAction());
        QTRY_VERIFY(ui.SzovegMozogTimer->isActive());
    }

    // The answer field, where the child is, carries the problem as its name,
    // new with every problem posed.
    void problemIsTheAnswerFieldsName_data()
    {
        QTest::addColumn<bool>("subtraction");
        QTest::addColumn<QList<int>>("draws");
        QTest::addColumn<QString>("problem");
        QTest::newRow("addition") << false << QList<int>{4, 2} << "2 + 3 =";
        QTest::newRow("subtraction") << true << QList<int>{8, 3} << "9 - 4 =";
        QTest::newRow("addition of 100") << false << QList<int>{-1, 99, 0} << "0 + 100 =";
    }
    void problemIsTheAnswerFieldsName()
    {
        QFETCH(bool, subtraction);
        QFETCH(QList<int>, draws);
        QFETCH(QString, problem);
        QVERIFY(m_fixture->ShowActive());
        TForm1& form = m_fixture->Form();
        const Form1Controls& ui = form.Ui();
        QCOMPARE(Name(ui.Eredmeny),
                 QStringLiteral("%1 + %2 =").arg(form.State().Current.FirstTerm).arg(form.State().Current.SecondTerm));
        if (draws.front() < 0) {
            ui.Szamkor100->setChecked(true);
            draws.pop_front();
        }
        for (int draw : draws)
            m_fixture->Random().Queue({draw});
        if (subtraction)
            form.KivonSzovegClick();
        else
            m_fixture->Answer(m_fixture->RightAnswer());
        QCOMPARE(Name(ui.Eredmeny), problem);
        QAccessibleInterface& field = Accessible(ui.Eredmeny);
        QCOMPARE(field.role(), QAccessible::EditableText);
        QCOMPARE(field.text(QAccessible::Description), QStringLiteral("Eredmény"));
    }

    // Each moment the window speaks, it says one thing, of its kind, at the
    // answer field where the child is; the field's name is then the problem
    // on screen. "%1" stands for that problem.
    void eachMomentIsSpokenOnceWithItsKind_data()
    {
        QTest::addColumn<QString>("action");
        QTest::addColumn<SpokenKind>("kind");
        QTest::addColumn<QString>("words");
        // clang-format off
        QTest::newRow("right answer") << "right" << SpokenKind::Verdict << "Jó válasz. %1";
        QTest::newRow("wrong answer") << "wrong" << SpokenKind::Verdict << "Rossz válasz. %1";
        QTest::newRow("time-out") << "time-out" << SpokenKind::TimeOut << "Időn túl. %1";
        QTest::newRow("counter reset") << "reset" << SpokenKind::Reset << "%1";
        QTest::newRow("operation switch") << "subtraction" << SpokenKind::Problem << "%1";
        QTest::newRow("F2") << "F2" << SpokenKind::Range << "20-as számkör";
        QTest::newRow("F10") << "F10" << SpokenKind::Range << "100-as számkör";
        QTest::newRow("F1 after F2") << "F2 F1" << SpokenKind::Range << "10-es számkör";
        // clang-format on
    }
    void eachMomentIsSpokenOnceWithItsKind()
    {
        QFETCH(QString, action);
        QFETCH(SpokenKind, kind);
        QFETCH(QString, words);
        m_fixture->Random().Queue({4, 2}); // 2 + 3 first
        const ListeningScreenReader reader;
        QVERIFY(m_fixture->ShowActive());
        TForm1& form = m_fixture->Form();
        const Form1Controls& ui = form.Ui();
        // The first problem is heard as the field's name as the focus comes.
        QCOMPARE(ListeningScreenReader::TakeHeard(), {});
        const QString shown = Name(ui.Eredmeny);

        if (action == QLatin1String("right")) {
            m_fixture->Answer(m_fixture->RightAnswer());
        } else if (action == QLatin1String("wrong")) {
            m_fixture->Answer(QStringLiteral("99"));
        } else if (action == QLatin1String("time-out")) {
            ui.TimerTrack->setValue(kAllowanceMinSeconds);
            while (form.State().TimeoutCount == 0)
                form.MennyiIdoTimerTimer();
        } else if (action == QLatin1String("reset")) {
            form.UjrakepClick();
        } else if (action == QLatin1String("subtraction")) {
            form.KivonSzovegClick();
        } else {
            const QStringList keys = action.split(u' ');
            for (const QString& key : keys.mid(0, keys.size() - 1))
                QTest::keyClick(ui.Eredmeny, QKeySequence::fromString(key)[0].key());
            ListeningScreenReader::TakeHeard();
            QTest::keyClick(ui.Eredmeny, QKeySequence::fromString(keys.back())[0].key());
            // The problem stays, and so does its name.
            QCOMPARE(Name(ui.Eredmeny), shown);
        }

        const QString problem = Name(ui.Eredmeny);
        QCOMPARE(problem,
                 QStringLiteral("%1 %2 %3 =")
                     .arg(form.State().Current.FirstTerm)
                     .arg(form.State().Mode == DrillMode::Addition ? QStringLiteral("+") : QStringLiteral("-"))
                     .arg(form.State().Current.SecondTerm));
        const auto heard = ListeningScreenReader::TakeHeard();
        QCOMPARE(heard.size(), 1);
        QCOMPARE(heard.front().first, QStringLiteral("Eredmeny"));
        QCOMPARE(heard.front().second, (Spoken{kind, words.contains(u'%') ? words.arg(problem) : words}));
    }

    // Where the child is not in the answer field nothing is said: the problem
    // is heard as the field's name when the focus comes back. Nor is a range
    // said that did not change.
    void nothingIsSaidAwayFromTheAnswerField_data()
    {
        QTest::addColumn<QString>("situation");
        QTest::newRow("time-out in the journal") << "journal";
        QTest::newRow("F2 again") << "F2 again";
    }
    void nothingIsSaidAwayFromTheAnswerField()
    {
        QFETCH(QString, situation);
        const ListeningScreenReader reader;
        QVERIFY(m_fixture->ShowActive());
        TForm1& form = m_fixture->Form();
        const Form1Controls& ui = form.Ui();
        if (situation == QLatin1String("journal")) {
            // The slider sends the focus back to the answer field.
            ui.TimerTrack->setValue(kAllowanceMinSeconds);
            QTest::mouseClick(ui.Memo->viewport(), Qt::LeftButton);
            QTRY_COMPARE(QApplication::focusWidget(), ui.Memo);
            while (form.State().TimeoutCount == 0)
                form.MennyiIdoTimerTimer();
        } else {
            QTest::keyClick(ui.Eredmeny, Qt::Key_F2);
            ListeningScreenReader::TakeHeard();
            QTest::keyClick(ui.Eredmeny, Qt::Key_F2);
        }
        QCOMPARE(ListeningScreenReader::TakeHeard(), {});
        QCOMPARE(Name(ui.Eredmeny),
                 QStringLiteral("%1 + %2 =").arg(form.State().Current.FirstTerm).arg(form.State().Current.SecondTerm));
    }

    // Every read-out is heard with what it counts.
    void readoutsAreHeardWithTheirCaptions_data()
    {
        QTest::addColumn<QString>("name");
        QTest::newRow("Osszszoveg") << "Összes kérdés: 3";
        QTest::newRow("JoSzoveg") << "Jó válasz: 2";
        QTest::newRow("RosszSzoveg") << "Rossz válasz: 1";
        QTest::newRow("IdotulSzoveg") << "Időn túl: 1";
        QTest::newRow("Miota") << "Gyakorlási idő: 0:00:05";
        QTest::newRow("ElteltIdo") << "Eltelt idő: 1 mp";
        QTest::newRow("MennyiIdoLbl") << "Válaszidő: 3 mp";
    }
    void readoutsAreHeardWithTheirCaptions()
    {
        QFETCH(QString, name);
        QVERIFY(m_fixture->ShowActive());
        TForm1& form = m_fixture->Form();
        m_fixture->Answer(m_fixture->RightAnswer());
        m_fixture->Answer(QStringLiteral("99"));
        m_fixture->Answer(m_fixture->RightAnswer());
        form.Ui().TimerTrack->setValue(3);
        for (int i = 0; i < 5; ++i)
            form.MennyiIdoTimerTimer();
        form.SzovegMozogTimerTimer();
        QAccessibleInterface& readout = Accessible(Control(QString::fromLatin1(QTest::currentDataTag())));
        QCOMPARE(readout.role(), QAccessible::StaticText);
        QCOMPARE(readout.text(QAccessible::Name), name);
        QVERIFY(readout.actionInterface() == nullptr || readout.actionInterface()->actionNames().isEmpty());
    }

    void pieGaugeReadsTheShare()
    {
        QVERIFY(m_fixture->ShowActive());
        m_fixture->Answer(m_fixture->RightAnswer());
        m_fixture->Answer(QStringLiteral("99"));
        m_fixture->Answer(QStringLiteral("99"));
        m_fixture->Answer(m_fixture->RightAnswer());
        // Heard like the counters, with what it measures; not a progress bar,
        // which screen readers read out on their own at every change.
        QAccessibleInterface& pie = Accessible(m_fixture->Ui().Kor);
        QCOMPARE(pie.role(), QAccessible::StaticText);
        QCOMPARE(pie.text(QAccessible::Name), QStringLiteral("Jó válaszok aránya: 50 %"));
        QCOMPARE(pie.text(QAccessible::Value), QStringLiteral("50%"));
        QAccessibleValueInterface* value = pie.valueInterface();
        QVERIFY(value != nullptr);
        QCOMPARE(value->currentValue().toInt(), 50);
        QCOMPARE(value->minimumValue().toInt(), 0);
        QCOMPARE(value->maximumValue().toInt(), 100);
        // Only earned, never set from outside.
        value->setCurrentValue(90);
        QCOMPARE(m_fixture->Ui().Kor->value(), 50);
    }

    void timeControlsCarryNameAndValue_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<QString>("description");
        QTest::addColumn<int>("value");
        // clang-format off
        QTest::newRow("ProgressBar") << "Eltelt idő" << "" << 2;
        QTest::newRow("TimerTrack") << "Válaszidő" << "Mennyi időn belül kell válaszolni" << kAllowanceDefaultSeconds;
        // clang-format on
    }
    void timeControlsCarryNameAndValue()
    {
        QFETCH(QString, name);
        QFETCH(QString, description);
        QFETCH(int, value);
        QVERIFY(m_fixture->ShowActive());
        TForm1& form = m_fixture->Form();
        form.MennyiIdoTimerTimer();
        form.MennyiIdoTimerTimer();
        form.SzovegMozogTimerTimer();
        QAccessibleInterface& control = Accessible(Control(QString::fromLatin1(QTest::currentDataTag())));
        QCOMPARE(control.text(QAccessible::Name), name);
        QCOMPARE(control.text(QAccessible::Description), description);
        QVERIFY(control.valueInterface() != nullptr);
        QCOMPARE(control.valueInterface()->currentValue().toInt(), value);
    }

    // The allowance is read as seconds, not as a share of the slider, and a
    // screen reader can still set it.
    void allowanceIsReadAsSeconds()
    {
        QVERIFY(m_fixture->ShowActive());
        QSlider& track = *m_fixture->Ui().TimerTrack;
        QAccessibleInterface& slider = Accessible(&track);
        QCOMPARE(slider.role(), QAccessible::Slider);
        QCOMPARE(slider.text(QAccessible::Value), QStringLiteral("%1 mp").arg(kAllowanceDefaultSeconds));
        QAccessibleValueInterface& value = *slider.valueInterface();
        QCOMPARE(value.minimumValue().toInt(), kAllowanceMinSeconds);
        QCOMPARE(value.maximumValue().toInt(), kAllowanceMaxSeconds);
        value.setCurrentValue(kAllowanceMinSeconds);
        QCOMPARE(track.value(), kAllowanceMinSeconds);
        QCOMPARE(slider.text(QAccessible::Value), QStringLiteral("%1 mp").arg(kAllowanceMinSeconds));
    }

    void journalLinesAreReadable()
    {
        m_fixture->Random().Queue({4, 2}); // 2 + 3
        QVERIFY(m_fixture->ShowActive());
        m_fixture->Random().Queue({8, 3}); // 3 + 6
        m_fixture->Answer(QStringLiteral("5"));
        m_fixture->Answer(QStringLiteral("12"));
        QAccessibleInterface& journal = Accessible(m_fixture->Ui().Memo);
        QCOMPARE(journal.text(QAccessible::Name), QStringLiteral("Napló"));
        QAccessibleTextInterface* text = journal.textInterface();
        QVERIFY(text != nullptr);
        const QString read = text->text(0, text->characterCount());
        QCOMPARE(read, m_fixture->Ui().Memo->toPlainText());
        QCOMPARE(read.split(u'\n', Qt::SkipEmptyParts), QStringList({"2+3=5", "3+6=12"}));
    }

    // The buttons that only carry an operation are no controls of the window
    // for assistive tools; everything else is, in order.
    void neverShownButtonsAreNotInTheTree()
    {
        QVERIFY(m_fixture->ShowActive());
        TForm1& form = m_fixture->Form();
        QAccessibleInterface& window = Accessible(&form);
        QStringList names;
        for (int i = 0; i < window.childCount(); ++i) {
            QAccessibleInterface* child = window.child(i);
            QVERIFY(child != nullptr);
            QCOMPARE(window.indexOfChild(child), i);
            QCOMPARE(child->parent()->object(), &form);
            names << child->object()->objectName();
        }
        for (const char* hidden : {"Generalas", "Ellenorzes", "GeneralasKivon", "EllenorzesKivon"}) {
            QVERIFY(Control(QString::fromLatin1(hidden)) != nullptr);
            QVERIFY2(!names.contains(QString::fromLatin1(hidden)), hidden);
        }
        for (const char* shown : {"Eredmeny", "Memo", "KilepKep", "Kor", "Image1"})
            QVERIFY2(names.contains(QString::fromLatin1(shown)), shown);
        QCOMPARE(window.child(window.childCount()), nullptr);
    }

    // Leaving the journal, the focus first lands where the key sent it and
    // only then moves on to the answer field: one move at a time, which a
    // screen reader can follow to the end.
    void leavingTheJournalReturnsFocusAfterTheMove()
    {
        QVERIFY(m_fixture->ShowActive());
        const Form1Controls& ui = m_fixture->Ui();
        QTest::mouseClick(ui.Memo->viewport(), Qt::LeftButton);
        QTRY_COMPARE(QApplication::focusWidget(), ui.Memo);
        QTest::keyClick(ui.Memo, Qt::Key_Tab);
        QVERIFY(QApplication::focusWidget() != ui.Memo);
        QVERIFY(QApplication::focusWidget() != ui.Eredmeny);
        QTRY_COMPARE(QApplication::focusWidget(), ui.Eredmeny);
    }

    // The cars repeat the numbers the problem already says.
    void countPicturesAreDecorative()
    {
        m_fixture->Random().Queue({4, 2}); // 2 + 3
        QVERIFY(m_fixture->ShowActive());
        const Form1Controls& ui = m_fixture->Ui();
        for (ClickLabel* car : {ui.Kep[0], ui.Image[2], ui.Image[9]}) {
            QAccessibleInterface& picture = Accessible(car);
            QCOMPARE(picture.role(), QAccessible::Graphic);
            QCOMPARE(picture.text(QAccessible::Name), QString());
            QVERIFY(picture.actionInterface()->actionNames().isEmpty());
        }
        QVERIFY(!Accessible(ui.Image[2]).state().invisible);
        QVERIFY(Accessible(ui.Image[3]).state().invisible);
    }

private:
    std::unique_ptr<Form1Fixture> m_fixture;
};

QTEST_MAIN(TestForm1Accessibility)
#include "tst_form1_accessibility.moc"

// SPDX-License-Identifier: GPL-3.0-or-later
// Windows only, run under Wine: what reaches UI Automation, at the boundary
// of its functions. The notification function is a recorder; the provider
// for the window is the system's own.

#include "accessibility/accessibility.h"
#include "accessibility/speak_at_focus.h"
#include "accessibility/uia_notifier.h"
#include "form1/form1_design.h"
#include "form1_fixture.h"

#include <QSlider>
#include <QWidget>
#include <QtTest>

#include <cstring>
#include <tuple>

namespace {

struct Raised {
    bool FromProvider = false;
    UiaNotificationKind Kind = UiaNotificationKind::Other;
    UiaNotificationProcessing Processing = UiaNotificationProcessing::All;
    QString Words;
    QString ActivityId;
};

QList<Raised> g_raised;
int g_hostProviderCalls = 0;

HRESULT WINAPI RecordNotification(IRawElementProviderSimple* provider, UiaNotificationKind kind,
                                  UiaNotificationProcessing processing, BSTR words, BSTR activityId)
{
    g_raised.push_back({provider != nullptr, kind, processing,
                        QString::fromWCharArray(words, static_cast<int>(SysStringLen(words))),
                        QString::fromWCharArray(activityId)});
    return S_OK;
}

HRESULT WINAPI CountHostProvider(HWND, IRawElementProviderSimple** provider)
{
    ++g_hostProviderCalls;
    *provider = nullptr;
    return E_FAIL;
}

FARPROC AsFarProc(void* function)
{
    return reinterpret_cast<FARPROC>(function);
}

// The system's functions, with the notification one recorded instead.
FARPROC SystemWithRecorder(const char* name)
{
    if (std::strcmp(name, "UiaRaiseNotificationEvent") == 0)
        return AsFarProc(reinterpret_cast<void*>(&RecordNotification));
    return LookUpInUiAutomationCore(name);
}

// A Windows without notifications: the host provider is there, but must not
// even be asked.
FARPROC WithoutNotifications(const char* name)
{
    if (std::strcmp(name, "UiaHostProviderFromHwnd") == 0)
        return AsFarProc(reinterpret_cast<void*>(&CountHostProvider));
    return nullptr;
}

// The window's words delivered as the program delivers them on Windows, but
// through the recorder.
void NotifyThroughRecorder(QWidget& widget, const Spoken& spoken)
{
    static const UiaNotifier notifier(&SystemWithRecorder);
    notifier.Notify(reinterpret_cast<HWND>(widget.window()->winId()), spoken);
}

} // namespace

class TestUiaNotifier : public QObject {
    Q_OBJECT

private slots:
    void init()
    {
        g_raised.clear();
        g_hostProviderCalls = 0;
        m_window = std::make_unique<QWidget>();
        m_window->show();
        QVERIFY(QTest::qWaitForWindowExposed(m_window.get()));
    }
    void cleanup() { m_window.reset(); }

    // Each kind of text goes out whole, from the window's own provider, with
    // its kind, processing and activity: a verdict replaces a stale problem
    // but is never dropped.
    void eachKindIsRaisedInItsOwnWay_data()
    {
        QTest::addColumn<SpokenKind>("spoken");
        QTest::addColumn<QString>("words");
        QTest::addColumn<UiaNotificationKind>("kind");
        QTest::addColumn<UiaNotificationProcessing>("processing");
        QTest::addColumn<QString>("activity");
        using K = UiaNotificationKind;
        using P = UiaNotificationProcessing;
        // clang-format off
        QTest::newRow("problem") << SpokenKind::Problem << "7 + 2 =" << K::ItemAdded << P::MostRecent << "Ternavik.Problem";
        QTest::newRow("verdict") << SpokenKind::Verdict << "Jó válasz. 7 + 2 =" << K::ActionCompleted << P::ImportantAll << "Ternavik.Verdict";
        QTest::newRow("time-out") << SpokenKind::TimeOut << "Időn túl. 9 - 4 =" << K::ActionAborted << P::ImportantAll << "Ternavik.TimeOut";
        QTest::newRow("reset") << SpokenKind::Reset << "9 - 4 =" << K::ActionCompleted << P::MostRecent << "Ternavik.Reset";
        QTest::newRow("range") << SpokenKind::Range << "100-as számkör" << K::ActionCompleted << P::MostRecent << "Ternavik.Range";
        // clang-format on
    }
    void eachKindIsRaisedInItsOwnWay()
    {
        QFETCH(SpokenKind, spoken);
        QFETCH(QString, words);
        QFETCH(UiaNotificationKind, kind);
        QFETCH(UiaNotificationProcessing, processing);
        QFETCH(QString, activity);
        const UiaNotifier notifier(&SystemWithRecorder);
        notifier.Notify(reinterpret_cast<HWND>(m_window->winId()), {spoken, words});
        QCOMPARE(g_raised.size(), 1);
        const Raised& raised = g_raised.front();
        QVERIFY(raised.FromProvider);
        QCOMPARE(raised.Words, words);
        QCOMPARE(raised.Kind, kind);
        QCOMPARE(raised.Processing, processing);
        QCOMPARE(raised.ActivityId, activity);
    }

    // Where the function is missing nothing is raised, and nothing is asked
    // of UI Automation in vain.
    void nothingIsRaisedWithoutTheFunction()
    {
        const UiaNotifier notifier(&WithoutNotifications);
        notifier.Notify(reinterpret_cast<HWND>(m_window->winId()), {SpokenKind::Verdict, QStringLiteral("Jó válasz.")});
        QCOMPARE(g_hostProviderCalls, 0);
        QVERIFY(g_raised.isEmpty());
    }

    // A child's session on the real window: each moment reaches UI
    // Automation once, from the window, in its kind's own way.
    void windowsMomentsReachUiAutomation()
    {
        m_window.reset();
        Form1Fixture fixture;
        const SpokenDelivery previous = InstallSpokenDelivery(&NotifyThroughRecorder);
        QVERIFY(fixture.ShowActive());
        TForm1& form = fixture.Form();
        const Form1Controls& ui = form.Ui();
        const auto problem = [&] { return ui.Eredmeny->accessibleName(); };
        using K = UiaNotificationKind;
        using P = UiaNotificationProcessing;
        QList<std::tuple<QString, K, P>> expected;

        fixture.Answer(fixture.RightAnswer());
        expected.append({QStringLiteral("Jó válasz. ") + problem(), K::ActionCompleted, P::ImportantAll});
        fixture.Answer(QStringLiteral("99"));
        expected.append({QStringLiteral("Rossz válasz. ") + problem(), K::ActionCompleted, P::ImportantAll});
        ui.TimerTrack->setValue(kAllowanceMinSeconds);
        while (form.State().TimeoutCount == 0)
            form.MennyiIdoTimerTimer();
        expected.append({QStringLiteral("Időn túl. ") + problem(), K::ActionAborted, P::ImportantAll});
        form.UjrakepClick();
        expected.append({problem(), K::ActionCompleted, P::MostRecent});
        form.KivonSzovegClick();
        expected.append({problem(), K::ItemAdded, P::MostRecent});
        QTest::keyClick(ui.Eredmeny, Qt::Key_F2);
        expected.append({QStringLiteral("20-as számkör"), K::ActionCompleted, P::MostRecent});
        InstallSpokenDelivery(previous);

        QList<std::tuple<QString, K, P>> heard;
        for (const Raised& raised : std::as_const(g_raised)) {
            QVERIFY(raised.FromProvider);
            heard.append({raised.Words, raised.Kind, raised.Processing});
        }
        QCOMPARE(heard, expected);
    }

    // The program's own delivery, with whatever this Windows (or Wine) has:
    // it returns, raising or not.
    void theSystemsDeliveryReturns()
    {
        SpeakAtFocus(*m_window, {SpokenKind::Problem, QStringLiteral("7 + 2 =")});
        qInfo("UiaRaiseNotificationEvent %s here",
              LookUpInUiAutomationCore("UiaRaiseNotificationEvent") == nullptr ? "is missing" : "exists");
        QVERIFY(m_window->isVisible());
    }

private:
    std::unique_ptr<QWidget> m_window;
};

QTEST_MAIN(TestUiaNotifier)
#include "tst_uia_notifier.moc"

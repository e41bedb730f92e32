// SPDX-License-Identifier: GPL-3.0-or-later

#include "form1/form1.h"
#include "form1/form1_design.h"
#include "pictures.h"
#include "recording_sound_cue_player.h"
#include "title_scroller.h"
#include "widgets/click_label.h"
#include "widgets/pie_gauge.h"

#include <QAbstractButton>
#include <QAction>
#include <QFontDatabase>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QPainter>
#include <QProgressBar>
#include <QRadioButton>
#include <QRawFont>
#include <QScopeGuard>
#include <QScreen>
#include <QScrollBar>
#include <QSlider>
#include <QStyleOptionButton>
#include <QTextEdit>
#include <QTimer>
#include <QtTest>

namespace {

// Checks that the main form matches its design. It is built once in initTestCase and shared by
// every test function. The checks cover each named control's class, geometry, text, colours,
// tooltip, visibility, font, cursor and alignment, and also the window, timers, popup menu, focus
// chain and several rendered pixels. Data-driven rows use a control's object name as their tag,
// and Control() looks that name up under the form. Because one form serves every test, tests that
// move the allowance slider or the pie gauge put the value back afterwards, so later checks still
// see design values.
constexpr QRgb kWindow = 0xFF555555;
constexpr QRgb kAqua = 0xFF00FFFF;
constexpr QRgb kYellow = 0xFFFFFF00;
constexpr QRgb kWhite = 0xFFFFFFFF;
constexpr QRgb kFuchsia = 0xFFFF00FF;
constexpr QRgb kLime = 0xFF00FF00;
constexpr QRgb kBlue = 0xFF0000FF;
constexpr QRgb kSilver = 0xFFC0C0C0;
constexpr QRgb kPurple = 0xFF800080;
constexpr QRgb kBlack = 0xFF000000;

// Windows draws both design typefaces, Arial and MS Sans Serif, in their own
// faces; elsewhere this one stands in for both.
QString Family(const QString& designFace)
{
#ifdef Q_OS_WIN
    return designFace;
#else
    Q_UNUSED(designFace);
    return QStringLiteral("Liberation Sans");
#endif
}

// Wine ships neither design face; a Windows without one cannot draw it.
bool Installed(const QString& family)
{
#ifdef Q_OS_WIN
    return QFontDatabase::hasFamily(family);
#else
    Q_UNUSED(family);
    // Off Windows every family counts as installed, so the final resolved-family comparisons
    // always run there.
    return true;
#endif
}

// Tries label, button, line edit, text edit and group-box title in that order and returns the
// first match's text; any other widget yields an empty string, which the empty-text rows rely on.
QString TextOf(const QWidget& widget)
{
    if (const auto* label = qobject_cast<const QLabel*>(&widget))
        return label->text();
    if (const auto* button = qobject_cast<const QAbstractButton*>(&widget))
        return button->text();
    if (const auto* edit = qobject_cast<const QLineEdit*>(&widget))
        return edit->text();
    if (const auto* memo = qobject_cast<const QTextEdit*>(&widget))
        return memo->toPlainText();
    if (const auto* box = qobject_cast<const QGroupBox*>(&widget))
        return box->title();
    return {};
}

// Keeps the window from learning that it was activated.
class ActivationBlocker : public QObject {
protected:
    // Returning true for WindowActivate swallows that event before the form sees it; every other
    // event passes through unchanged.
    bool eventFilter(QObject*, QEvent* event) override { return event->type() == QEvent::WindowActivate; }
};

QString Hex(QRgb color)
{
    // Drops the alpha byte and pads to six lowercase hex digits, so kAqua 0xFF00FFFF becomes
    // "#00ffff"; comparing these strings makes a failing QCOMPARE print colours as text rather
    // than raw integers.
    return QStringLiteral("#%1").arg(color & 0xFFFFFF, 6, 16, QChar('0'));
}

} // namespace

// QtTest runs the private slots in declaration order after initTestCase, and each *_data slot
// feeds the slot of the same name without that suffix.
class TestForm1Design : public QObject {
    Q_OBJECT

private:
    // Searches every descendant of the form by object name; qFatal stops the whole run rather than
    // failing one row, so a misnamed row or control aborts all later tests.
    QWidget& Control(const QString& name)
    {
        auto* widget = m_form->findChild<QWidget*>(name);
        if (!widget)
            qFatal("no control %s", qPrintable(name));
        return *widget;
    }

    // Renders the form into an image and normalises it to RGB32, so its pixels compare directly
    // with the opaque QRgb constants above.
    QImage Shot() { return m_form->grab().toImage().convertToFormat(QImage::Format_RGB32); }

private slots:
    void initTestCase()
    {
        // The sound player and the activation blocker are members declared before m_form, so both
        // are destroyed after the form and stay valid for its whole life.
        m_form = std::make_unique<TForm1>(m_sounds);
        // Activation starts the drill, which would leave the design state.
        m_form->installEventFilter(&m_activationBlocker);
        m_form->show();
        // Waiting for exposure lets the geometry, visibility and grabbed pixels checked later
        // reflect a window that is really on screen.
        QVERIFY(QTest::qWaitForWindowExposed(m_form.get()));
    }

    void controls_data()
    {
        QTest::addColumn<QString>("kind");
        QTest::addColumn<QRect>("geometry"); // an empty size: sized to its text
        QTest::addColumn<QString>("text");
        QTest::addColumn<QRgb>("foreground"); // 0: none to check
        QTest::addColumn<QString>("hint");
        QTest::addColumn<bool>("shown");

        // shown defaults to true, so only the rows for hidden controls pass it.
        const auto row = [](const char* name, const char* kind, QRect geometry, const QString& text, QRgb foreground,
                            const char* hint, bool shown = true) {
            QTest::newRow(name) << QString::fromLatin1(kind) << geometry << text << foreground
                                << QString::fromUtf8(hint) << shown;
        };
        // The expected title is taken from TitleBaseText() as a UTF-8 view rather than copied
        // here, so the row follows that function.
        const std::string_view title = TitleBaseText();
        row("KilepKep", "ClickLabel", {560, 136, 121, 49}, "", 0, "Kilépés");
        row("KilepSzoveg", "ClickLabel", {592, 152, 63, 20}, "Kilépés", kAqua, "Kilépés");
        row("Label2", "ClickLabel", {16, 8, 657, 25},
            QString::fromUtf8(title.data(), static_cast<qsizetype>(title.size())), kAqua,
            "Kattintásra megáll, duplára elindul");
        row("OszzeadKep", "ClickLabel", {560, 90, 121, 49}, "", 0, "Átváltás összeadásra");
        row("KivonKep", "ClickLabel", {560, 40, 121, 49}, "", 0, "Átváltás kivonásra");
        row("KivonSzoveg", "ClickLabel", {590, 54, 67, 20}, "Kivonás", kYellow, "Átváltás kivonásra");
        row("OsszeadSzoveg", "ClickLabel", {576, 104, 95, 20}, "Összeadás", kYellow, "Átváltás összeadásra");
        row("ElsoTag", "ClickLabel", {144, 40, 86, 56}, "", kWhite, "");
        row("MasodikTag", "ClickLabel", {280, 40, 54, 56}, "", kWhite, "");
        row("Mit", "ClickLabel", {240, 40, 28, 56}, "+", kWhite, "");
        // This row's empty size means only its position is pinned and its size must equal its
        // sizeHint.
        row("Label1", "ClickLabel", {344, 40, 0, 0}, "=", kWhite, "");
        row("Label3", "ClickLabel", {136, 96, 125, 19}, "Összes kérdés:", kFuchsia, "");
        row("Label4", "ClickLabel", {136, 120, 125, 20}, "Jó válasz:", kLime, "");
        row("Label5", "ClickLabel", {136, 142, 125, 19}, "Rossz válasz:", kAqua, "");
        row("Osszszoveg", "ClickLabel", {270, 96, 33, 19}, "999", kFuchsia, "");
        row("JoSzoveg", "ClickLabel", {270, 120, 33, 19}, "999", kLime, "");
        row("RosszSzoveg", "ClickLabel", {270, 142, 33, 19}, "999", kAqua, "");
        row("Kor", "PieGauge", {330, 96, 100, 49}, "", 0, "Jó válaszok aránya");
        row("MennyiIdoLbl", "ClickLabel", {456, 160, 64, 19}, "30 mp", kWhite, "");
        row("ElteltIdo", "ClickLabel", {456, 128, 64, 19}, "60 mp", kYellow, "");
        row("Label6", "ClickLabel", {136, 164, 125, 19}, "Időn túl:", kBlue, "");
        row("IdotulSzoveg", "ClickLabel", {272, 164, 31, 20}, "999", kBlue, "");
        row("Ujrakep", "ClickLabel", {8, 136, 121, 49}, "", 0, "Számlálók nullázása");
        row("UjraKezdSzoveg", "ClickLabel", {26, 152, 86, 19}, "Újrakezdés", kSilver, "Számlálók nullázása");
        row("Miota", "ClickLabel", {352, 164, 66, 19}, "00:00:00", kLime, "");
        row("Almas", "ClickLabel", {380, 208, 37, 75}, "+", kWhite, "");
        row("SzamkorBox", "ClickGroupBox", {8, 32, 121, 97}, "", kPurple, "");
        row("Szamkor10", "QRadioButton", {8, 20, 110, 25}, "10-es    F1", kLime, "10-es számkör");
        row("Szamkor20", "QRadioButton", {8, 46, 110, 17}, "20-as    F2", kLime, "20-as számkör");
        row("Szamkor100", "QRadioButton", {8, 68, 110, 17}, "100-as  F10", kLime, "100-as számkör");
        row("Eredmeny", "QLineEdit", {392, 40, 89, 49}, "", kYellow, "Eredmény");
        row("TimerTrack", "QSlider", {528, 32, 25, 153}, "", 0, "Mennyi időn belül kell válaszolni");
        row("ProgressBar", "QProgressBar", {136, 28, 385, 12}, "", 0, "");
        // The four push buttons must exist with their captions but stay hidden.
        row("Generalas", "QPushButton", {456, 48, 75, 25}, "Generalas", 0, "", false);
        row("Ellenorzes", "QPushButton", {456, 72, 75, 25}, "Ellenorzes", 0, "", false);
        row("GeneralasKivon", "QPushButton", {456, 96, 75, 25}, "GeneralasKivon", 0, "", false);
        row("EllenorzesKivon", "QPushButton", {432, 64, 75, 25}, "EllenorzesKivon", 0, "", false);
        row("Memo", "QTextEdit", {688, 16, 92, 169}, "Memo", kBlack, "");
    }
    void controls()
    {
        QFETCH(QString, kind);
        QFETCH(QRect, geometry);
        QFETCH(QString, text);
        QFETCH(QRgb, foreground);
        QFETCH(QString, hint);
        QFETCH(bool, shown);
        // The data tag doubles as the control's object name.
        const QWidget& control = Control(QString::fromLatin1(QTest::currentDataTag()));

        // inherits() also accepts subclasses of the named class; on failure the message names the
        // control's actual class.
        QVERIFY2(control.inherits(qPrintable(kind)), control.metaObject()->className());
        // A zero-sized rectangle such as {344, 40, 0, 0} is empty, so that row checks its position
        // plus sizeHint; every other row compares the full rectangle.
        if (geometry.isEmpty()) {
            QCOMPARE(control.pos(), geometry.topLeft());
            QCOMPARE(control.size(), control.sizeHint());
        } else {
            QCOMPARE(control.geometry(), geometry);
        }
        QCOMPARE(TextOf(control), text);
        // Rows with no text colour carry 0 and skip this check; the colour is read from the
        // palette role the control paints its text with.
        if (foreground != 0)
            QCOMPARE(Hex(control.palette().color(control.foregroundRole()).rgb()), Hex(foreground));
        QCOMPARE(control.toolTip(), hint);
        QCOMPARE(control.isVisible(), shown);
    }

    void radioButtonsSitInTheRangeBox()
    {
        // Each button's direct parent must be the box itself, not merely some ancestor.
        for (const char* name : {"Szamkor10", "Szamkor20", "Szamkor100"})
            QCOMPARE(Control(QString::fromLatin1(name)).parentWidget(), &Control("SzamkorBox"));
    }

    void fontsAndCursors_data()
    {
        QTest::addColumn<QString>("face");
        QTest::addColumn<int>("pixelSize");
        QTest::addColumn<bool>("bold");
        QTest::addColumn<Qt::CursorShape>("cursor");
        const auto row = [](const char* name, const QString& face, int pixelSize, bool bold, Qt::CursorShape cursor) {
            QTest::newRow(name) << face << pixelSize << bold << cursor;
        };
        const QString arial = QStringLiteral("Arial");
        const QString sans = QStringLiteral("MS Sans Serif");
        const Qt::CursorShape hand = Qt::PointingHandCursor;
        // Every row below uses one of these two shapes except Eredmeny, which expects the
        // drag-move cursor.
        const Qt::CursorShape arrow = Qt::ArrowCursor;
        row("KilepKep", sans, 11, false, hand);
        row("KilepSzoveg", sans, 16, true, hand);
        row("Label2", sans, 13, false, hand);
        row("OszzeadKep", sans, 11, false, hand);
        row("KivonKep", sans, 11, false, hand);
        row("KivonSzoveg", sans, 16, true, hand);
        row("OsszeadSzoveg", sans, 16, true, hand);
        row("ElsoTag", arial, 48, true, arrow);
        row("MasodikTag", arial, 48, true, arrow);
        row("Mit", arial, 48, true, arrow);
        row("Label1", arial, 48, true, arrow);
        row("Label3", arial, 16, true, arrow);
        row("Label4", arial, 16, true, arrow);
        row("Label5", arial, 16, true, arrow);
        row("Osszszoveg", arial, 16, true, arrow);
        row("JoSzoveg", arial, 16, true, arrow);
        row("RosszSzoveg", sans, 16, true, arrow);
        row("Kor", arial, 16, true, arrow);
        row("MennyiIdoLbl", arial, 16, true, arrow);
        row("ElteltIdo", arial, 16, true, arrow);
        row("Label6", arial, 16, true, arrow);
        row("IdotulSzoveg", sans, 16, true, arrow);
        row("Ujrakep", sans, 11, false, arrow);
        row("UjraKezdSzoveg", arial, 16, true, arrow);
        row("Miota", arial, 16, true, arrow);
        row("Almas", arial, 64, true, arrow);
        row("SzamkorBox", sans, 16, true, hand);
        row("Szamkor10", sans, 16, false, hand);
        row("Szamkor20", sans, 16, false, hand);
        row("Szamkor100", sans, 16, false, hand);
        row("Eredmeny", arial, 48, true, Qt::DragMoveCursor);
        row("TimerTrack", sans, 11, false, hand);
        row("Memo", arial, 13, false, arrow);
    }
    void fontsAndCursors()
    {
        QFETCH(QString, face);
        QFETCH(int, pixelSize);
        QFETCH(bool, bold);
        QFETCH(Qt::CursorShape, cursor);
        const QWidget& control = Control(QString::fromLatin1(QTest::currentDataTag()));
        // QFontInfo reports the font actually resolved, so pixel size and weight are checked as
        // drawn, not as requested.
        const QFontInfo font(control.font());
        QCOMPARE(font.pixelSize(), pixelSize);
        QCOMPARE(font.bold(), bold);
        QCOMPARE(control.cursor().shape(), cursor);
        // The requested family must match on every platform; only the resolved family checked
        // below depends on the face being installed.
        QCOMPARE(control.font().family(), Family(face));
        // The skip comes after the size, weight, cursor and requested-family checks, so those
        // still count on a Windows without the face.
        if (!Installed(Family(face)))
            QSKIP(qPrintable(Family(face) + QStringLiteral(" is not installed")));
        QCOMPARE(font.family(), Family(face));
    }

    void labelLayout_data()
    {
        QTest::addColumn<Qt::Alignment>("alignment");
        QTest::addColumn<bool>("transparent");
        const auto row = [](const char* name, Qt::Alignment alignment, bool transparent) {
            QTest::newRow(name) << alignment << transparent;
        };
        row("KilepSzoveg", Qt::AlignLeft, true);
        row("Label2", Qt::AlignHCenter, false);
        row("KivonSzoveg", Qt::AlignHCenter, true);
        row("OsszeadSzoveg", Qt::AlignLeft, true);
        row("ElsoTag", Qt::AlignRight, true);
        row("MasodikTag", Qt::AlignLeft, false);
        row("Mit", Qt::AlignLeft, false);
        row("Label1", Qt::AlignLeft, false);
        row("Label3", Qt::AlignRight, false);
        row("Label4", Qt::AlignRight, false);
        row("Label5", Qt::AlignRight, false);
        row("Osszszoveg", Qt::AlignRight, true);
        row("JoSzoveg", Qt::AlignRight, false);
        row("RosszSzoveg", Qt::AlignRight, false);
        row("MennyiIdoLbl", Qt::AlignRight, false);
        row("ElteltIdo", Qt::AlignRight, false);
        row("Label6", Qt::AlignRight, false);
        row("IdotulSzoveg", Qt::AlignRight, false);
        row("UjraKezdSzoveg", Qt::AlignLeft, false);
        row("Miota", Qt::AlignHCenter, false);
        row("Almas", Qt::AlignHCenter, false);
    }
    void labelLayout()
    {
        QFETCH(Qt::Alignment, alignment);
        QFETCH(bool, transparent);
        // The cast relies on every row of this table naming a label.
        const auto& label = static_cast<const QLabel&>(Control(QString::fromLatin1(QTest::currentDataTag())));
        // Horizontal and vertical parts are masked apart, so each label must also be top-aligned
        // whatever its horizontal alignment.
        QCOMPARE(label.alignment() & Qt::AlignHorizontal_Mask, alignment);
        QCOMPARE(label.alignment() & Qt::AlignVertical_Mask, Qt::AlignTop);
        // Transparent labels must not fill their background; opaque ones must fill it with the
        // window grey.
        QCOMPARE(label.autoFillBackground(), !transparent);
        if (!transparent)
            QCOMPARE(Hex(label.palette().color(label.backgroundRole()).rgb()), Hex(kWindow));
    }

    // A caption wider than its control is cut short on the screen, as
    // "Újrakezdés" was in a serif stand-in face: the letters' ink must fit
    // where the control draws its text. The allowance is read at its widest,
    // "120 mp".
    void captionsFitTheirControls()
    {
        auto& track = static_cast<QSlider&>(Control("TimerTrack"));
        // The guard captures the current allowance and writes it back when the function exits,
        // including an early return from a failed QVERIFY2, so later tests see the value they
        // expect.
        const auto restore = qScopeGuard([&track, allowance = track.value()] { track.setValue(allowance); });
        track.setValue(track.maximum());
        const auto check = [](const QWidget& control, const QString& text, int room) {
            // tightBoundingRect measures only the ink, without side bearings; 70 px of ink in a 64
            // px content rect, for example, yields a message and fails the test.
            const int ink = control.fontMetrics().tightBoundingRect(text).width();
            // An empty result means the caption fits; otherwise a message is appended, so one run
            // lists every caption that does not fit.
            return ink <= room ? QByteArray()
                               : QStringLiteral("%1: \"%2\" needs %3 px, has %4; ")
                                     .arg(control.objectName(), text)
                                     .arg(ink)
                                     .arg(room)
                                     .toUtf8();
        };
        QByteArray cut;
        for (const QLabel* label : m_form->findChildren<QLabel*>()) {
            // Hidden labels and picture labels without text are skipped; the room is the contents
            // rect, inside any frame and margins.
            if (label->isVisible() && !label->text().isEmpty())
                cut += check(*label, label->text(), label->contentsRect().width());
        }
        for (const QRadioButton* button : m_form->findChildren<QRadioButton*>()) {
            QStyleOptionButton option;
            // initFrom copies the button's state, rect, palette and font metrics, so the style
            // computes the text area for this exact button.
            option.initFrom(button);
            // SE_RadioButtonContents excludes the indicator and its spacing, so only the caption
            // area counts as room.
            const QRect room = button->style()->subElementRect(QStyle::SE_RadioButtonContents, &option, button);
            cut += check(*button, button->text(), room.width());
        }
        QVERIFY2(cut.isEmpty(), cut.constData());
    }

    // An opaque caption hides the oval under it; a transparent one lets it show.
    void captionsLieOverTheirPictures_data()
    {
        QTest::addColumn<QPoint>("corner");
        QTest::addColumn<bool>("ovalShows");
        QTest::newRow("KilepSzoveg") << QPoint(592, 152) << true;
        QTest::newRow("UjraKezdSzoveg") << QPoint(26, 152) << false;
    }
    void captionsLieOverTheirPictures()
    {
        QFETCH(QPoint, corner);
        QFETCH(bool, ovalShows);
        // Samples one pixel in from the caption's top-left corner: window grey there means the
        // caption covered the oval, and any other colour means the oval shows through.
        const QRgb pixel = Shot().pixel(corner + QPoint(1, 1));
        QCOMPARE(pixel != kWindow, ovalShows);
    }

    void faces_data()
    {
        QTest::addColumn<Face>("face");
        QTest::newRow("KilepKep") << Face::Exit;
        QTest::newRow("OszzeadKep") << Face::Addition;
        QTest::newRow("KivonKep") << Face::Subtraction;
        QTest::newRow("Ujrakep") << Face::Restart;
    }
    void faces()
    {
        QFETCH(Face, face);
        const auto& picture = static_cast<const QLabel&>(Control(QString::fromLatin1(QTest::currentDataTag())));
        const QImage expected = LoadFace(face);
        QVERIFY(!expected.isNull());
        // Converting to the expected image's format makes the comparison about pixels, not storage
        // format.
        QCOMPARE(picture.pixmap().toImage().convertToFormat(expected.format()), expected);
        QVERIFY(picture.hasScaledContents());
    }

    void countPictures_data()
    {
        QTest::addColumn<QPoint>("position");
        QTest::addColumn<bool>("shown");
        // Kep cells run right to left from x 304 and Image cells left to right from x 440, 72 px
        // apart, in two rows at y 208 and 256.
        const QPoint kep[] = {{304, 208}, {232, 208}, {160, 208}, {88, 208}, {16, 208},
                              {304, 256}, {232, 256}, {160, 256}, {88, 256}, {16, 256}};
        const QPoint image[] = {{440, 208}, {512, 208}, {584, 208}, {656, 208}, {728, 208},
                                {440, 256}, {512, 256}, {584, 256}, {656, 256}, {728, 256}};
        for (int i = 0; i < 10; ++i) {
            // The same index gives a hidden Kep cell and a shown Image cell.
            QTest::addRow("Kep%d", i + 1) << kep[i] << false;
            QTest::addRow("Image%d", i + 1) << image[i] << true;
        }
    }
    void countPictures()
    {
        QFETCH(QPoint, position);
        QFETCH(bool, shown);
        const QString name = QString::fromLatin1(QTest::currentDataTag());
        const auto& picture = static_cast<const QLabel&>(Control(name));
        QCOMPARE(picture.geometry(), QRect(position, QSize(49, 34)));
        QCOMPARE(picture.isVisible(), shown);

        // The index is read from the digits after the prefix: "Kep10" skips 3 characters to give
        // 10 - 1 = 9, and "Image3" skips 5 to give 2.
        const int index = name.mid(name.startsWith(QLatin1String("Kep")) ? 3 : 5).toInt() - 1;
        // The widget found by name must also be the one stored at that index in the matching array
        // of the form's Ui().
        const auto& array = name.startsWith(QLatin1String("Kep")) ? m_form->Ui().Kep : m_form->Ui().Image;
        QCOMPARE(static_cast<const QLabel*>(array[static_cast<std::size_t>(index)]), &picture);

        // The car at 32 x 32 in the top-left corner, the window showing
        // through its transparent parts and the rest of the cell.
        const QPixmap car = LoadCarPicture();
        QCOMPARE(car.size(), QSize(32, 32));
        // The label's pixmap must equal the car picture at its own 32 x 32 size, and the
        // screenshot check below then shows how it is drawn in the 49 x 34 cell.
        QCOMPARE(picture.pixmap().toImage(), car.toImage());
        if (shown) {
            // The expected cell is window grey with the car painted at the origin, so any scaling,
            // offset or wrong background shows up as a pixel difference.
            QImage expected(49, 34, QImage::Format_RGB32);
            expected.fill(kWindow);
            QPainter(&expected).drawPixmap(0, 0, car);
            QCOMPARE(Shot().copy(picture.geometry()), expected);
        }
    }

    void window()
    {
        QVERIFY(m_form->windowFlags().testFlag(Qt::FramelessWindowHint));
        QCOMPARE(m_form->objectName(), QStringLiteral("Form1"));
        QCOMPARE(m_form->size(), QSize(788, 300));
        // The window must be centred on its screen.
        QCOMPARE(m_form->geometry().center(), m_form->screen()->geometry().center());
        // A pixel near the bottom edge must show the window background.
        QCOMPARE(Hex(Shot().pixel(450, 290)), Hex(kWindow));
        const QFontInfo font(m_form->font());
        QCOMPARE(font.pixelSize(), 11);
        QVERIFY(!font.bold());
        // The form's own font is the MS Sans Serif design face, 11 px and regular, mapped through
        // Family() like the controls' fonts.
        const QString family = Family(QStringLiteral("MS Sans Serif"));
        QCOMPARE(m_form->font().family(), family);
        if (!Installed(family))
            QSKIP(qPrintable(family + QStringLiteral(" is not installed")));
        QCOMPARE(font.family(), family);
    }

    void fontsDrawHungarianLetters_data()
    {
        QTest::addColumn<bool>("bold");
        QTest::newRow("regular") << false;
        QTest::newRow("bold") << true;
    }
    void fontsDrawHungarianLetters()
    {
        QFETCH(bool, bold);
        QFont font(Family(QStringLiteral("Arial")));
        font.setPixelSize(16);
        font.setBold(bold);
        // fromFont resolves the face the platform would really draw with, so supportsCharacter
        // below asks that face rather than the requested family.
        const QRawFont raw = QRawFont::fromFont(font);
        if (!Installed(font.family()))
            QSKIP(qPrintable(font.family() + QStringLiteral(" is not installed")));
        // Comparing the resolved family keeps a fallback face from passing in place of the
        // requested one.
        QCOMPARE(raw.familyName(), font.family());
        // Each listed letter must have a glyph in both weights; a failure reports the letter's
        // code point in hex.
        for (const char32_t letter : {U'ő', U'Ő', U'ű', U'Ű', U'á', U'é', U'í', U'ó', U'ö', U'ú', U'ü'})
            QVERIFY2(raw.supportsCharacter(letter), qPrintable(QString::number(letter, 16)));
    }

    void timers_data()
    {
        QTest::addColumn<int>("interval");
        QTest::newRow("SzovegMozogTimer") << 100;
        QTest::newRow("MennyiIdoTimer") << 1000;
    }
    void timers()
    {
        QFETCH(int, interval);
        // Timers are found by object name, and both must already be running while the form is
        // shown with activation blocked.
        const auto* timer = m_form->findChild<QTimer*>(QString::fromLatin1(QTest::currentDataTag()));
        QVERIFY(timer);
        QCOMPARE(timer->interval(), interval);
        QVERIFY(timer->isActive());
    }

    void popupMenu_data()
    {
        QTest::addColumn<int>("index");
        QTest::addColumn<QString>("caption"); // empty for a separator
        QTest::addColumn<QString>("shortcut");
        const auto row = [](int index, const char* name, const char* caption, const char* shortcut) {
            QTest::newRow(name) << index << QString::fromUtf8(caption) << QString::fromLatin1(shortcut);
        };
        row(0, "tvltskivonsra1", "Átváltás kivonásra", "Ctrl+K");
        row(1, "tvltssszeadsra1", "Átváltás összeadásra", "Ctrl+O");
        // Separator rows have an empty caption and shortcut, but their tags are still the actions'
        // object names.
        row(2, "N2", "", "");
        row(3, "N10esszmr1", "10-es számör", "F1");
        row(4, "N20asszmkr1", "20-as számkör", "F2");
        row(5, "N100asszmkr1", "100-as számkör", "F10");
        row(6, "N1", "", "");
        row(7, "Kilps1", "Kilépés", "Ctrl+F10");
    }
    void popupMenu()
    {
        QFETCH(int, index);
        QFETCH(QString, caption);
        QFETCH(QString, shortcut);
        const auto* menu = m_form->findChild<QMenu*>(QStringLiteral("PopupMenu1"));
        QVERIFY(menu);
        const QList<QAction*> items = menu->actions();
        // All eight entries, separators included, must be present, so each row's index picks the
        // entry it names.
        QCOMPARE(items.size(), 8);
        const QAction* item = items[index];
        QCOMPARE(item->objectName(), QString::fromLatin1(QTest::currentDataTag()));
        QCOMPARE(item->isSeparator(), caption.isEmpty());
        QCOMPARE(item->text(), caption);
        // The shortcut is compared as the platform's native text.
        QCOMPARE(item->shortcut().toString(QKeySequence::NativeText), shortcut);
        if (!shortcut.isEmpty()) {
            // The shortcut must also be shown beside the caption inside the menu.
            QVERIFY(item->isShortcutVisibleInContextMenu());
            // While the menu is closed the window carries the shortcut.
            QVERIFY(m_form->actions().contains(item));
        }
    }

    void keyboardOrder()
    {
        const QStringList expected = {"SzamkorBox", "Szamkor10",      "Szamkor20",       "Szamkor100",
                                      "Eredmeny",   "TimerTrack",     "ProgressBar",     "Generalas",
                                      "Ellenorzes", "GeneralasKivon", "EllenorzesKivon", "Memo"};
        QStringList chain;
        // Walks the focus chain once, from the form round to itself; widgets not in the list are
        // ignored, so only the order of these twelve controls is compared.
        for (QWidget* w = m_form->nextInFocusChain(); w != m_form.get(); w = w->nextInFocusChain())
            if (expected.contains(w->objectName()))
                chain << w->objectName();
        QCOMPARE(chain, expected);
    }

    // The window gives the pie gauge its colours: a lime slice on its grey.
    void pieGaugeColours()
    {
        auto& gauge = static_cast<PieGauge&>(Control("Kor"));
        // Grabs the gauge at 50 and samples y 12 in each half of its 100 px width: the right-hand
        // point must be lime and the left-hand point the window grey.
        gauge.setValue(50);
        const QImage shot = gauge.grab().toImage();
        // The value goes back to 0 right after the grab, so later tests see the gauge as it
        // starts.
        gauge.setValue(0);
        QCOMPARE(Hex(shot.pixel(75, 12)), Hex(kLime));
        QCOMPARE(Hex(shot.pixel(25, 12)), Hex(kWindow));
    }

    void answerField()
    {
        const auto& edit = static_cast<const QLineEdit&>(Control("Eredmeny"));
        QVERIFY(!edit.hasFrame());
        // At most three characters can be typed, and the field has no frame and a window-grey
        // base.
        QCOMPARE(edit.maxLength(), 3);
        QCOMPARE(Hex(edit.palette().color(QPalette::Base).rgb()), Hex(kWindow));
    }

    void journal()
    {
        auto& memo = static_cast<QTextEdit&>(Control("Memo"));
        QCOMPARE(memo.verticalScrollBarPolicy(), Qt::ScrollBarAlwaysOn);
        QVERIFY(memo.verticalScrollBar()->isVisible());
        QCOMPARE(memo.frameShape(), QFrame::WinPanel);
        QCOMPARE(memo.frameShadow(), QFrame::Sunken);
        QVERIFY(!memo.isReadOnly());
        QVERIFY(memo.acceptRichText());
        // A spot 5 px right of and 5 px above the text area's bottom-left corner, away from the
        // memo's single line of text. Adding the memo's position gives form coordinates only while
        // the memo's parent is the form.
        const QRect inside(memo.geometry().topLeft() + memo.viewport()->geometry().bottomLeft() + QPoint(5, -5),
                           QSize(1, 1));
        QCOMPARE(Hex(Shot().pixel(inside.topLeft())), Hex(kSilver));
    }

    void timeBar()
    {
        const auto& bar = static_cast<const QProgressBar&>(Control("ProgressBar"));
        QCOMPARE(bar.minimum(), 0);
        // The bar spans 0 to 60, starts empty and shows no percentage text.
        QCOMPARE(bar.maximum(), 60);
        QCOMPARE(bar.value(), 0);
        QVERIFY(!bar.isTextVisible());
    }

    // The design's allowance, pinned here only: 1 to 120 s, 30 at start
    // (the read-out's "30 mp" is pinned with the labels above).
    void timeTrack()
    {
        auto& track = static_cast<QSlider&>(Control("TimerTrack"));
        QCOMPARE(track.orientation(), Qt::Vertical);
        QCOMPARE(track.minimum(), 1);
        QCOMPARE(track.maximum(), 120);
        QCOMPARE(track.value(), 30);
        QCOMPARE(track.tickPosition(), QSlider::NoTicks);
    }

    // 1 lies at the top: a click above the thumb and the Up key both move
    // towards it; Page Down moves two steps away.
    void timeTrackRunsDownFromOne()
    {
        auto& track = static_cast<QSlider&>(Control("TimerTrack"));
        // The click lands 3 px from the top, centred across the slider's width; QVERIFY2 reports
        // the value reached if it did not drop below the default.
        QTest::mouseClick(&track, Qt::LeftButton, Qt::NoModifier, QPoint(track.width() / 2, 3));
        QVERIFY2(track.value() < kAllowanceDefaultSeconds, qPrintable(QString::number(track.value())));
        // Each step restarts from the default, so the key checks do not depend on how far the
        // click moved.
        track.setValue(kAllowanceDefaultSeconds);
        QTest::keyClick(&track, Qt::Key_Up);
        QCOMPARE(track.value(), kAllowanceDefaultSeconds - 1);
        QTest::keyClick(&track, Qt::Key_PageDown);
        // From default - 1, one Page Down must land on default + 1, so the page step is two. The
        // value is then reset to the default for later tests.
        QCOMPARE(track.value(), kAllowanceDefaultSeconds + 1);
        track.setValue(kAllowanceDefaultSeconds);
    }

private:
    // Declared first, so it is destroyed after the form built from it.
    RecordingSoundCuePlayer m_sounds;
    // The filter is installed on the form, and declaring it before m_form makes it outlive the
    // form.
    ActivationBlocker m_activationBlocker;
    // Created in initTestCase and kept for the whole run, so every test function inspects the same
    // window.
    std::unique_ptr<TForm1> m_form;
};

// Creates the application object that QtTest needs for widgets, then runs each private slot in
// turn.
QTEST_MAIN(TestForm1Design)
#include "tst_form1_design.moc"

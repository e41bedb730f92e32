// SPDX-License-Identifier: GPL-3.0-or-later

#include "form1/form1_design.h"

#include "accessibility/accessibility.h"
#include "form1/design_colors.h"
#include "form1/design_fonts.h"
#include "form1/form1_accessible_names.h"
#include "form1/pixel_art.h"
#include "form1/utf8_text.h"
#include "form1/widget_colors.h"
#include "widgets/click_group_box.h"
#include "widgets/click_label.h"
#include "widgets/journal_edit.h"
#include "widgets/pie_gauge.h"

#include "pictures.h"
#include "timekeeping.h"
#include "title_scroller.h"

#include <QAction>
#include <QKeySequence>
#include <QLineEdit>
#include <QMenu>
#include <QProgressBar>
#include <QPushButton>
#include <QRadioButton>
#include <QSlider>
#include <QTextEdit>
#include <QTimer>

#include <optional>
#include <span>

namespace {

// One font choice for a table row; FontOf hands its three fields to DesignFont.
struct FontDesign {
    Typeface Family;
    int PixelSize;
    bool Bold;
};

// Presets shared by many rows: the big figures of the problem and the two 16-pixel reading fonts.
constexpr FontDesign kBigFigures{Typeface::Arial, 48, true};
constexpr FontDesign kArialRead{Typeface::Arial, 16, true};
constexpr FontDesign kSansRead{Typeface::MsSansSerif, 16, true};

// One table row, which BuildLabels turns into a ClickLabel. Member points at the Form1Controls
// field that receives the label. Defaulted fields give a plain left-aligned label on the window
// background with no hint and no picture.
struct LabelDesign {
    ClickLabel* Form1Controls::*Member;
    const char* Name;
    QRect Geometry; // an empty size means sized to its text
    const char* Text = "";
    std::optional<FontDesign> Font = std::nullopt;
    QRgb Color = DesignColor::WindowText;
    Qt::Alignment Alignment = Qt::AlignLeft;
    bool Transparent = false;
    bool HandCursor = false;
    const char* Hint = "";
    std::optional<Face> Picture = std::nullopt; // the face, stretched
};

using C = Form1Controls;

// The design's tables, laid out by hand so that a row reads as one control.
// clang-format off

// The labels and pictures before the gauge, in creation order.
const LabelDesign kLabelsBeforeGauge[] = {
    {.Member = &C::KilepKep, .Name = "KilepKep", .Geometry = {560, 136, 121, 49},
     .HandCursor = true, .Hint = "Kilépés", .Picture = Face::Exit},
    {.Member = &C::KilepSzoveg, .Name = "KilepSzoveg", .Geometry = {592, 152, 63, 20},
     .Text = "Kilépés", .Font = kSansRead, .Color = DesignColor::Aqua,
     .Transparent = true, .HandCursor = true, .Hint = "Kilépés"},
    {.Member = &C::Label2, .Name = "Label2", .Geometry = {16, 8, 657, 25},
     .Font = FontDesign{Typeface::MsSansSerif, 13, false}, .Color = DesignColor::Aqua,
     .Alignment = Qt::AlignHCenter, .HandCursor = true,
     .Hint = "Kattintásra megáll, duplára elindul"},
    {.Member = &C::OszzeadKep, .Name = "OszzeadKep", .Geometry = {560, 90, 121, 49},
     .HandCursor = true, .Hint = "Átváltás összeadásra", .Picture = Face::Addition},
    {.Member = &C::KivonKep, .Name = "KivonKep", .Geometry = {560, 40, 121, 49},
     .HandCursor = true, .Hint = "Átváltás kivonásra", .Picture = Face::Subtraction},
    {.Member = &C::KivonSzoveg, .Name = "KivonSzoveg", .Geometry = {590, 54, 67, 20},
     .Text = "Kivonás", .Font = kSansRead, .Color = DesignColor::Yellow,
     .Alignment = Qt::AlignHCenter, .Transparent = true, .HandCursor = true,
     .Hint = "Átváltás kivonásra"},
    {.Member = &C::OsszeadSzoveg, .Name = "OsszeadSzoveg", .Geometry = {576, 104, 95, 20},
     .Text = "Összeadás", .Font = kSansRead, .Color = DesignColor::Yellow,
     .Transparent = true, .HandCursor = true, .Hint = "Átváltás összeadásra"},
    {.Member = &C::ElsoTag, .Name = "ElsoTag", .Geometry = {144, 40, 86, 56},
     .Font = kBigFigures, .Color = DesignColor::White, .Alignment = Qt::AlignRight,
     .Transparent = true},
    {.Member = &C::MasodikTag, .Name = "MasodikTag", .Geometry = {280, 40, 54, 56},
     .Font = kBigFigures, .Color = DesignColor::White},
    {.Member = &C::Mit, .Name = "Mit", .Geometry = {kMitLeftAddition, 40, 28, 56},
     .Text = "+", .Font = kBigFigures, .Color = DesignColor::White},
    {.Member = &C::Label1, .Name = "Label1", .Geometry = {344, 40, 0, 0},
     .Text = "=", .Font = kBigFigures, .Color = DesignColor::White},
    {.Member = &C::Label3, .Name = "Label3", .Geometry = {136, 96, 125, 19},
     .Text = "Összes kérdés:", .Font = kArialRead, .Color = DesignColor::Fuchsia,
     .Alignment = Qt::AlignRight},
    {.Member = &C::Label4, .Name = "Label4", .Geometry = {136, 120, 125, 20},
     .Text = "Jó válasz:", .Font = kArialRead, .Color = DesignColor::Lime,
     .Alignment = Qt::AlignRight},
    {.Member = &C::Label5, .Name = "Label5", .Geometry = {136, 142, 125, 19},
     .Text = "Rossz válasz:", .Font = kArialRead, .Color = DesignColor::Aqua,
     .Alignment = Qt::AlignRight},
    {.Member = &C::Osszszoveg, .Name = "Osszszoveg", .Geometry = {270, 96, 33, 19},
     .Text = "999", .Font = kArialRead, .Color = DesignColor::Fuchsia,
     .Alignment = Qt::AlignRight, .Transparent = true},
    {.Member = &C::JoSzoveg, .Name = "JoSzoveg", .Geometry = {270, 120, 33, 19},
     .Text = "999", .Font = kArialRead, .Color = DesignColor::Lime,
     .Alignment = Qt::AlignRight},
    {.Member = &C::RosszSzoveg, .Name = "RosszSzoveg", .Geometry = {270, 142, 33, 19},
     .Text = "999", .Font = kSansRead, .Color = DesignColor::Aqua,
     .Alignment = Qt::AlignRight},
};

// The labels and pictures between the gauge and the count pictures.
const LabelDesign kLabelsAfterGauge[] = {
    // Its text is the allowance's, written once the track is built.
    {.Member = &C::MennyiIdoLbl, .Name = "MennyiIdoLbl", .Geometry = {456, 160, 64, 19},
     .Font = kArialRead, .Color = DesignColor::White,
     .Alignment = Qt::AlignRight},
    {.Member = &C::ElteltIdo, .Name = "ElteltIdo", .Geometry = {456, 128, 64, 19},
     .Text = "60 mp", .Font = kArialRead, .Color = DesignColor::Yellow,
     .Alignment = Qt::AlignRight},
    {.Member = &C::Label6, .Name = "Label6", .Geometry = {136, 164, 125, 19},
     .Text = "Időn túl:", .Font = kArialRead, .Color = DesignColor::Blue,
     .Alignment = Qt::AlignRight},
    {.Member = &C::IdotulSzoveg, .Name = "IdotulSzoveg", .Geometry = {272, 164, 31, 20},
     .Text = "999", .Font = kSansRead, .Color = DesignColor::Blue,
     .Alignment = Qt::AlignRight},
    {.Member = &C::Ujrakep, .Name = "Ujrakep", .Geometry = {8, 136, 121, 49},
     .Hint = "Számlálók nullázása",
     .Picture = Face::Restart},
    {.Member = &C::UjraKezdSzoveg, .Name = "UjraKezdSzoveg", .Geometry = {26, 152, 86, 19},
     .Text = "Újrakezdés", .Font = kArialRead, .Color = DesignColor::Silver,
     .Hint = "Számlálók nullázása"},
    {.Member = &C::Miota, .Name = "Miota", .Geometry = {352, 164, 66, 19},
     .Text = "00:00:00", .Font = kArialRead, .Color = DesignColor::Lime,
     .Alignment = Qt::AlignHCenter},
};

// A single row, built after the count pictures, so it lies above them in the design's order.
const LabelDesign kLabelsAfterCountPictures[] = {
    {.Member = &C::Almas, .Name = "Almas", .Geometry = {380, 208, 37, 75},
     .Text = "+", .Font = FontDesign{Typeface::Arial, 64, true}, .Color = DesignColor::White,
     .Alignment = Qt::AlignHCenter},
};

// Left, top of the count pictures; index 0 sits next to the sign label.
constexpr QPoint kKepPositions[10] = {
    {304, 208}, {232, 208}, {160, 208}, {88, 208}, {16, 208},
    {304, 256}, {232, 256}, {160, 256}, {88, 256}, {16, 256},
};
// These mirror kKepPositions on the right of the sign. Columns grow rightwards by 72 from x 440,
// in two rows of five that are 48 apart.
constexpr QPoint kImagePositions[10] = {
    {440, 208}, {512, 208}, {584, 208}, {656, 208}, {728, 208},
    {440, 256}, {512, 256}, {584, 256}, {656, 256}, {728, 256},
};
// clang-format on
constexpr QSize kCountCell{49, 34};

// Turns a table row's font choice into a QFont.
QFont FontOf(const FontDesign& design)
{
    return DesignFont(design.Family, design.PixelSize, design.Bold);
}

// Builds the rows in table order, so a later row lies over an earlier one. KilepSzoveg, for
// example, lies over KilepKep, whose rectangle contains it.
void BuildLabels(QWidget& form, Form1Controls& controls, std::span<const LabelDesign> designs)
{
    for (const LabelDesign& design : designs) {
        auto* label = new ClickLabel(&form);
        label->setObjectName(QString::fromUtf8(design.Name));
        // Plain text, so Qt never reads a label's text as rich text.
        label->setTextFormat(Qt::PlainText);
        label->setText(QString::fromUtf8(design.Text));
        if (design.Font)
            label->setFont(FontOf(*design.Font));
        SetForegroundColor(*label, design.Color);
        // Transparent rows leave the background unfilled, so the picture beneath them shows
        // through.
        if (!design.Transparent)
            SetBackgroundColor(*label, DesignColor::Window);
        // Every row is top-aligned, whatever its horizontal alignment.
        label->setAlignment(design.Alignment | Qt::AlignTop);
        if (design.HandCursor)
            label->setCursor(Qt::PointingHandCursor);
        label->setToolTip(QString::fromUtf8(design.Hint));
        // The face is stretched to the row's rectangle rather than shown at its own size.
        if (design.Picture) {
            label->setPixmap(QPixmap::fromImage(LoadFace(*design.Picture)));
            label->setScaledContents(true);
        }
        // A zero size, as in Label1's {344, 40, 0, 0}, keeps only the corner; the label then takes
        // the size of its "=" text and font.
        if (design.Geometry.isEmpty()) {
            label->move(design.Geometry.topLeft());
            label->adjustSize();
        } else {
            label->setGeometry(design.Geometry);
        }
        // Stores the label through the member pointer, for example into controls.KilepKep for the
        // first row.
        controls.*design.Member = label;
    }
}

// Builds ten picture cells of kCountCell size at the given corners. Their names are 1-based, so
// index 0 becomes "Kep1". The visible flag sets all ten alike.
void BuildCountPictures(QWidget& form, std::array<ClickLabel*, 10>& pictures, const char* prefix,
                        const QPoint (&positions)[10], bool visible)
{
    // Converted once for the window's device pixel ratio, then the one pixmap is given to all ten
    // cells.
    const QPixmap car = PixelArtForRatio(LoadCarPicture(), form.devicePixelRatioF());
    for (std::size_t i = 0; i < pictures.size(); ++i) {
        auto* picture = new ClickLabel(&form);
        picture->setObjectName(QString::fromUtf8(prefix) + QString::number(i + 1));
        picture->setGeometry(QRect(positions[i], kCountCell));
        // At its natural size in the top-left corner; only a scaled desktop
        // enlarges it, pixel by pixel.
        picture->setPixmap(car);
        // Top-left alignment is what keeps the picture at its natural size in the corner of the
        // cell.
        picture->setAlignment(Qt::AlignLeft | Qt::AlignTop);
        picture->setVisible(visible);
        pictures[i] = picture;
    }
}

// The range box with its three radio buttons. As children of one box they are mutually exclusive,
// so at most one range is checked.
ClickGroupBox* BuildRangeBox(QWidget& form, Form1Controls& controls)
{
    auto* box = new ClickGroupBox(&form);
    box->setObjectName(QStringLiteral("SzamkorBox"));
    box->setGeometry(8, 32, 121, 97);
    SetBackgroundColor(*box, DesignColor::Window);
    box->setFont(FontOf(kSansRead));
    SetForegroundColor(*box, DesignColor::Purple);
    box->setCursor(Qt::PointingHandCursor);

    // Each button takes the box as parent and gets the same font, colours and cursor; only the
    // name, geometry, caption and hint differ.
    const auto radio = [box](const char* name, const QRect& geometry, const char* caption, const char* hint) {
        auto* button = new QRadioButton(QString::fromUtf8(caption), box);
        button->setObjectName(QString::fromUtf8(name));
        button->setGeometry(geometry);
        button->setFont(DesignFont(Typeface::MsSansSerif, 16));
        SetForegroundColor(*button, DesignColor::Lime);
        SetBackgroundColor(*button, DesignColor::Window);
        button->setCursor(Qt::PointingHandCursor);
        button->setToolTip(QString::fromUtf8(hint));
        return button;
    };
    // The captions show the F1, F2 and F10 keys that BuildPopupMenu binds to the matching menu
    // items.
    controls.Szamkor10 = radio("Szamkor10", {8, 20, 110, 25}, "10-es    F1", "10-es számkör");
    controls.Szamkor20 = radio("Szamkor20", {8, 46, 110, 17}, "20-as    F2", "20-as számkör");
    controls.Szamkor100 = radio("Szamkor100", {8, 68, 110, 17}, "100-as  F10", "100-as számkör");
    return box;
}

// The answer field: frameless, in the big figures' font, with typing capped at three characters.
QLineEdit* BuildAnswerField(QWidget& form)
{
    auto* edit = new QLineEdit(&form);
    edit->setObjectName(QStringLiteral("Eredmeny"));
    edit->setGeometry(392, 40, 89, 49);
    edit->setFrame(false);
    SetBackgroundColor(*edit, DesignColor::Window);
    SetForegroundColor(*edit, DesignColor::Yellow);
    edit->setFont(FontOf(kBigFigures));
    edit->setMaxLength(3);
    edit->setCursor(Qt::DragMoveCursor);
    edit->setToolTip(QStringLiteral("Eredmény"));
    return edit;
}

// The allowance track, from kAllowanceMinSeconds to kAllowanceMaxSeconds and starting at
// kAllowanceDefaultSeconds. Arrow keys move it by 1 and paging by 2.
QSlider* BuildTimeTrack(QWidget& form)
{
    auto* track = new QSlider(Qt::Vertical, &form);
    track->setObjectName(QStringLiteral("TimerTrack"));
    track->setGeometry(528, 32, 25, 153);
    track->setRange(kAllowanceMinSeconds, kAllowanceMaxSeconds);
    track->setValue(kAllowanceDefaultSeconds);
    track->setSingleStep(1);
    track->setPageStep(2);
    track->setTickPosition(QSlider::NoTicks);
    // 1 at the top, and the Up key moves the thumb up, towards 1.
    track->setInvertedAppearance(true);
    // Inverting the controls as well as the appearance keeps the keys moving the thumb in the
    // direction they point.
    track->setInvertedControls(true);
    track->setCursor(Qt::PointingHandCursor);
    track->setToolTip(QStringLiteral("Mennyi időn belül kell válaszolni"));
    // Opaque, so the title moving under its top edge does not repaint it.
    track->setAutoFillBackground(true);
    return track;
}

// The elapsed-time bar runs from 0 to 60, starts empty and shows no percentage text.
QProgressBar* BuildTimeBar(QWidget& form)
{
    auto* bar = new QProgressBar(&form);
    bar->setObjectName(QStringLiteral("ProgressBar"));
    bar->setGeometry(136, 28, 385, 12);
    bar->setRange(0, 60);
    bar->setValue(0);
    bar->setTextVisible(false);
    // Opaque, so the title moving under it does not repaint it ten times a second.
    bar->setAutoFillBackground(true);
    return bar;
}

// The button's caption is its own name.
QPushButton* BuildHiddenButton(QWidget& form, const char* name, const QRect& geometry)
{
    // Only carries an operation; nothing ever shows or clicks it.
    auto* button = new QPushButton(QString::fromUtf8(name), &form);
    button->setObjectName(QString::fromUtf8(name));
    button->setGeometry(geometry);
    button->setVisible(false);
    return button;
}

// Built as a JournalEdit but returned as a QTextEdit. Its background goes on the viewport, where a
// QTextEdit paints its text.
QTextEdit* BuildJournal(QWidget& form)
{
    auto* memo = new JournalEdit(&form);
    memo->setObjectName(QStringLiteral("Memo"));
    memo->setGeometry(688, 16, 92, 169);
    SetBackgroundColor(*memo->viewport(), DesignColor::Silver);
    SetForegroundColor(*memo, DesignColor::WindowText);
    memo->setFont(DesignFont(Typeface::Arial, 13));
    memo->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    memo->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    memo->setFrameStyle(QFrame::WinPanel | QFrame::Sunken);
    memo->setAcceptRichText(true);
    // Placeholder text only; FormActivate clears the journal before the first answer.
    memo->setPlainText(QStringLiteral("Memo"));
    return memo;
}

// The timer is running on return and is owned by the form.
QTimer* StartTimer(QWidget& form, const char* name, int intervalMs)
{
    auto* timer = new QTimer(&form);
    timer->setObjectName(QString::fromUtf8(name));
    timer->start(intervalMs);
    return timer;
}

// The item is added at the end of the menu, so the call order is the menu's order.
QAction* AddMenuItem(QMenu& menu, const char* name, const char* caption, const QKeySequence& shortcut)
{
    QAction* item = menu.addAction(QString::fromUtf8(caption));
    item->setObjectName(QString::fromUtf8(name));
    item->setShortcut(shortcut);
    // Some desktop themes hide shortcuts in popup menus; the design shows them.
    item->setShortcutVisibleInContextMenu(true);
    return item;
}

// Returned like the items so that the separators, too, have names in Form1Controls.
QAction* AddSeparator(QMenu& menu, const char* name)
{
    QAction* separator = menu.addSeparator();
    separator->setObjectName(QString::fromUtf8(name));
    return separator;
}

// Owned by the form, and only built here; showing it is up to the caller.
void BuildPopupMenu(QWidget& form, Form1Controls& controls)
{
    auto* menu = new QMenu(&form);
    menu->setObjectName(QStringLiteral("PopupMenu1"));
    controls.PopupMenu1 = menu;
    // clang-format off
    controls.tvltskivonsra1 = AddMenuItem(*menu, "tvltskivonsra1", "Átváltás kivonásra",
                                          QKeySequence(Qt::CTRL | Qt::Key_K));
    controls.tvltssszeadsra1 = AddMenuItem(*menu, "tvltssszeadsra1", "Átváltás összeadásra",
                                           QKeySequence(Qt::CTRL | Qt::Key_O));
    controls.N2 = AddSeparator(*menu, "N2");
    // The key here matches the hint in the Szamkor10 radio caption.
    controls.N10esszmr1 = AddMenuItem(*menu, "N10esszmr1", "10-es számör", QKeySequence(Qt::Key_F1));
    controls.N20asszmkr1 = AddMenuItem(*menu, "N20asszmkr1", "20-as számkör", QKeySequence(Qt::Key_F2));
    controls.N100asszmkr1 = AddMenuItem(*menu, "N100asszmkr1", "100-as számkör", QKeySequence(Qt::Key_F10));
    controls.N1 = AddSeparator(*menu, "N1");
    // Ctrl+F10 quits, while F10 alone picks the 100 range.
    controls.Kilps1 = AddMenuItem(*menu, "Kilps1", "Kilépés", QKeySequence(Qt::CTRL | Qt::Key_F10));
    // clang-format on
    // The shortcuts must work while the menu is closed, so the window carries them too.
    form.addActions(menu->actions());
}

} // namespace

// The order of creation here sets both the stacking order and the keyboard order, so a control
// moved in this list also moves in both.
Form1Controls BuildForm1Design(QWidget& form)
{
    // First: a Qt that is already on a screen reader's bus makes the window's
    // accessible view at the first change below, and keeps it.
    InstallAccessibility();
    form.setObjectName(QStringLiteral("Form1"));
    form.setWindowTitle(QStringLiteral("Form1"));
    form.setWindowFlag(Qt::FramelessWindowHint);
    // Fixed at 788 × 300; ShowProblem later changes only the height, to one of two values,
    // depending on the range.
    form.setFixedSize(788, 300);
    SetBackgroundColor(form, DesignColor::Window);
    form.setFont(DesignFont(Typeface::MsSansSerif, 11));
    form.setAttribute(Qt::WA_AlwaysShowToolTips);

    // Every pointer starts null and is filled as its control is built. The struct is returned by
    // value.
    Form1Controls controls;
    BuildLabels(form, controls, kLabelsBeforeGauge);
    // The title comes from TitleBaseText rather than from its table row, so it is set once that
    // row exists.
    controls.Label2->setText(FromUtf8(TitleBaseText()));

    // Created between the two label tables, so the gauge lies over the labels built before it and
    // under those built after it.
    controls.Kor = new PieGauge({.Ground = DesignColor::Window, .Slice = DesignColor::Lime}, &form);
    controls.Kor->setObjectName(QStringLiteral("Kor"));
    controls.Kor->setGeometry(QRect(QPoint(330, 96), kPieDesignSize));
    controls.Kor->setFont(FontOf(kArialRead));
    controls.Kor->setToolTip(QStringLiteral("Jó válaszok aránya"));

    BuildLabels(form, controls, kLabelsAfterGauge);
    // The Kep pictures start hidden; the Image pictures start shown.
    BuildCountPictures(form, controls.Kep, "Kep", kKepPositions, false);
    BuildCountPictures(form, controls.Image, "Image", kImagePositions, true);
    BuildLabels(form, controls, kLabelsAfterCountPictures);

    // Created in the keyboard order of the design, which Qt's focus chain follows.
    controls.SzamkorBox = BuildRangeBox(form, controls);
    controls.Eredmeny = BuildAnswerField(form);
    controls.TimerTrack = BuildTimeTrack(form);
    // MennyiIdoLbl is built earlier with empty text. Its text needs the track's value, so it can
    // only be written now.
    controls.MennyiIdoLbl->setText(FromUtf8(TimeLimitChanged(controls.TimerTrack->value())));
    controls.ProgressBar = BuildTimeBar(form);
    controls.Generalas = BuildHiddenButton(form, "Generalas", {456, 48, 75, 25});
    controls.Ellenorzes = BuildHiddenButton(form, "Ellenorzes", {456, 72, 75, 25});
    controls.GeneralasKivon = BuildHiddenButton(form, "GeneralasKivon", {456, 96, 75, 25});
    // Its rectangle overlaps the Ellenorzes button's, which does no harm while both stay hidden.
    controls.EllenorzesKivon = BuildHiddenButton(form, "EllenorzesKivon", {432, 64, 75, 25});
    controls.Memo = BuildJournal(form);

    controls.SzovegMozogTimer = StartTimer(form, "SzovegMozogTimer", 100);
    BuildPopupMenu(form, controls);
    controls.MennyiIdoTimer = StartTimer(form, "MennyiIdoTimer", 1000);
    // Last, because it dereferences the labels, the bar, the track, the range box and the journal,
    // which must all exist by now.
    NameForAssistiveTools(form, controls);
    return controls;
}

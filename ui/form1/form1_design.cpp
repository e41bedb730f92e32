// SPDX-License-Identifier: GPL-3.0-or-later

#include "form1_design.h"

#include "accessibility.h"
#include "click_group_box.h"
#include "click_label.h"
#include "design_colors.h"
#include "design_fonts.h"
#include "form1_accessible_names.h"
#include "journal_edit.h"
#include "pie_gauge.h"
#include "pixel_art.h"
#include "utf8_text.h"
#include "widget_colors.h"

#include "pictures.h"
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

struct FontDesign {
    Typeface typeface;
    int pixelSize;
    bool bold;
};

constexpr FontDesign kBigFigures{Typeface::Arial, 48, true};
constexpr FontDesign kArialRead{Typeface::Arial, 16, true};
constexpr FontDesign kSansRead{Typeface::MsSansSerif, 16, true};

struct LabelDesign {
    ClickLabel* Form1Controls::*member;
    const char* name;
    QRect geometry; // an empty size means sized to its text
    const char* text = "";
    std::optional<FontDesign> font = std::nullopt;
    QRgb color = DesignColor::WindowText;
    Qt::Alignment alignment = Qt::AlignLeft;
    bool transparent = false;
    bool handCursor = false;
    const char* hint = "";
    std::optional<Face> face = std::nullopt; // a picture: the face, stretched
};

using C = Form1Controls;

// The labels and pictures before the gauge, in creation order.
const LabelDesign kLabelsBeforeGauge[] = {
    {.member = &C::KilepKep, .name = "KilepKep", .geometry = {560, 136, 121, 49},
     .handCursor = true, .hint = "Kilépés", .face = Face::Exit},
    {.member = &C::KilepSzoveg, .name = "KilepSzoveg", .geometry = {592, 152, 63, 20},
     .text = "Kilépés", .font = kSansRead, .color = DesignColor::Aqua,
     .transparent = true, .handCursor = true, .hint = "Kilépés"},
    {.member = &C::Label2, .name = "Label2", .geometry = {16, 8, 657, 25},
     .font = FontDesign{Typeface::MsSansSerif, 13, false}, .color = DesignColor::Aqua,
     .alignment = Qt::AlignHCenter, .handCursor = true,
     .hint = "Kattintásra megáll, duplára elindul"},
    {.member = &C::OszzeadKep, .name = "OszzeadKep", .geometry = {560, 90, 121, 49},
     .handCursor = true, .hint = "Átváltás összeadásra", .face = Face::Addition},
    {.member = &C::KivonKep, .name = "KivonKep", .geometry = {560, 40, 121, 49},
     .handCursor = true, .hint = "Átváltás kivonásra", .face = Face::Subtraction},
    {.member = &C::KivonSzoveg, .name = "KivonSzoveg", .geometry = {590, 54, 67, 20},
     .text = "Kivonás", .font = kSansRead, .color = DesignColor::Yellow,
     .alignment = Qt::AlignHCenter, .transparent = true, .handCursor = true,
     .hint = "Átváltás kivonásra"},
    {.member = &C::OsszeadSzoveg, .name = "OsszeadSzoveg", .geometry = {576, 104, 95, 20},
     .text = "Összeadás", .font = kSansRead, .color = DesignColor::Yellow,
     .transparent = true, .handCursor = true, .hint = "Átváltás összeadásra"},
    {.member = &C::ElsoTag, .name = "ElsoTag", .geometry = {144, 40, 86, 56},
     .font = kBigFigures, .color = DesignColor::White, .alignment = Qt::AlignRight,
     .transparent = true},
    {.member = &C::MasodikTag, .name = "MasodikTag", .geometry = {280, 40, 54, 56},
     .font = kBigFigures, .color = DesignColor::White},
    {.member = &C::Mit, .name = "Mit", .geometry = {kMitLeftAddition, 40, 28, 56},
     .text = "+", .font = kBigFigures, .color = DesignColor::White},
    {.member = &C::Label1, .name = "Label1", .geometry = {344, 40, 0, 0},
     .text = "=", .font = kBigFigures, .color = DesignColor::White},
    {.member = &C::Label3, .name = "Label3", .geometry = {136, 96, 125, 19},
     .text = "Összes kérdés:", .font = kArialRead, .color = DesignColor::Fuchsia,
     .alignment = Qt::AlignRight},
    {.member = &C::Label4, .name = "Label4", .geometry = {136, 120, 125, 20},
     .text = "Jó válasz:", .font = kArialRead, .color = DesignColor::Lime,
     .alignment = Qt::AlignRight},
    {.member = &C::Label5, .name = "Label5", .geometry = {136, 142, 125, 19},
     .text = "Rossz válasz:", .font = kArialRead, .color = DesignColor::Aqua,
     .alignment = Qt::AlignRight},
    {.member = &C::Osszszoveg, .name = "Osszszoveg", .geometry = {270, 96, 33, 19},
     .text = "999", .font = kArialRead, .color = DesignColor::Fuchsia,
     .alignment = Qt::AlignRight, .transparent = true},
    {.member = &C::JoSzoveg, .name = "JoSzoveg", .geometry = {270, 120, 33, 19},
     .text = "999", .font = kArialRead, .color = DesignColor::Lime,
     .alignment = Qt::AlignRight},
    {.member = &C::RosszSzoveg, .name = "RosszSzoveg", .geometry = {270, 142, 33, 19},
     .text = "999", .font = kSansRead, .color = DesignColor::Aqua,
     .alignment = Qt::AlignRight},
};

// The labels and pictures between the gauge and the count pictures.
const LabelDesign kLabelsAfterGauge[] = {
    {.member = &C::MennyiIdoLbl, .name = "MennyiIdoLbl", .geometry = {456, 160, 64, 19},
     .text = "30 mp", .font = kArialRead, .color = DesignColor::White,
     .alignment = Qt::AlignRight},
    {.member = &C::ElteltIdo, .name = "ElteltIdo", .geometry = {456, 128, 64, 19},
     .text = "60 mp", .font = kArialRead, .color = DesignColor::Yellow,
     .alignment = Qt::AlignRight},
    {.member = &C::Label6, .name = "Label6", .geometry = {136, 164, 125, 19},
     .text = "Időn túl:", .font = kArialRead, .color = DesignColor::Blue,
     .alignment = Qt::AlignRight},
    {.member = &C::IdotulSzoveg, .name = "IdotulSzoveg", .geometry = {272, 164, 31, 20},
     .text = "999", .font = kSansRead, .color = DesignColor::Blue,
     .alignment = Qt::AlignRight},
    {.member = &C::Ujrakep, .name = "Ujrakep", .geometry = {8, 136, 121, 49},
     .hint = "Számlálók nullázása",
     .face = Face::Restart},
    {.member = &C::UjraKezdSzoveg, .name = "UjraKezdSzoveg", .geometry = {26, 152, 86, 19},
     .text = "Újrakezdés", .font = kArialRead, .color = DesignColor::Silver,
     .hint = "Számlálók nullázása"},
    {.member = &C::Miota, .name = "Miota", .geometry = {352, 164, 66, 19},
     .text = "00:00:00", .font = kArialRead, .color = DesignColor::Lime,
     .alignment = Qt::AlignHCenter},
};

const LabelDesign kLabelsAfterCountPictures[] = {
    {.member = &C::Almas, .name = "Almas", .geometry = {380, 208, 37, 75},
     .text = "+", .font = FontDesign{Typeface::Arial, 64, true}, .color = DesignColor::White,
     .alignment = Qt::AlignHCenter},
};

// Left, top of the count pictures; index 0 sits next to the sign label.
constexpr QPoint kKepPositions[10] = {
    {304, 208}, {232, 208}, {160, 208}, {88, 208}, {16, 208},
    {304, 256}, {232, 256}, {160, 256}, {88, 256}, {16, 256},
};
constexpr QPoint kImagePositions[10] = {
    {440, 208}, {512, 208}, {584, 208}, {656, 208}, {728, 208},
    {440, 256}, {512, 256}, {584, 256}, {656, 256}, {728, 256},
};
constexpr QSize kCountCell{49, 34};

QFont FontOf(const FontDesign& design)
{
    return DesignFont(design.typeface, design.pixelSize, design.bold);
}

void BuildLabels(QWidget& form, Form1Controls& controls, std::span<const LabelDesign> designs)
{
    for (const LabelDesign& design : designs) {
        auto* label = new ClickLabel(&form);
        label->setObjectName(QString::fromUtf8(design.name));
        label->setTextFormat(Qt::PlainText);
        label->setText(QString::fromUtf8(design.text));
        if (design.font)
            label->setFont(FontOf(*design.font));
        SetForegroundColor(*label, design.color);
        if (!design.transparent)
            SetBackgroundColor(*label, DesignColor::Window);
        label->setAlignment(design.alignment | Qt::AlignTop);
        if (design.handCursor)
            label->setCursor(Qt::PointingHandCursor);
        label->setToolTip(QString::fromUtf8(design.hint));
        if (design.face) {
            label->setPixmap(QPixmap::fromImage(LoadFace(*design.face)));
            label->setScaledContents(true);
        }
        if (design.geometry.isEmpty()) {
            label->move(design.geometry.topLeft());
            label->adjustSize();
        } else {
            label->setGeometry(design.geometry);
        }
        controls.*design.member = label;
    }
}

void BuildCountPictures(QWidget& form, std::array<ClickLabel*, 10>& pictures, const char* prefix,
                        const QPoint (&positions)[10], bool visible)
{
    const QPixmap car = PixelArtForRatio(LoadCarPicture(), form.devicePixelRatioF());
    for (std::size_t i = 0; i < pictures.size(); ++i) {
        auto* picture = new ClickLabel(&form);
        picture->setObjectName(QString::fromUtf8(prefix) + QString::number(i + 1));
        picture->setGeometry(QRect(positions[i], kCountCell));
        // At its natural size in the top-left corner; only a scaled desktop
        // enlarges it, pixel by pixel.
        picture->setPixmap(car);
        picture->setAlignment(Qt::AlignLeft | Qt::AlignTop);
        picture->setVisible(visible);
        pictures[i] = picture;
    }
}

ClickGroupBox* BuildRangeBox(QWidget& form, Form1Controls& controls)
{
    auto* box = new ClickGroupBox(&form);
    box->setObjectName(QStringLiteral("SzamkorBox"));
    box->setGeometry(8, 32, 121, 97);
    SetBackgroundColor(*box, DesignColor::Window);
    box->setFont(FontOf(kSansRead));
    SetForegroundColor(*box, DesignColor::Purple);
    box->setCursor(Qt::PointingHandCursor);

    const auto radio = [box](const char* name, const QRect& geometry, const char* caption,
                             const char* hint) {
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
    controls.Szamkor10 = radio("Szamkor10", {8, 20, 110, 25}, "10-es    F1", "10-es számkör");
    controls.Szamkor20 = radio("Szamkor20", {8, 46, 110, 17}, "20-as    F2", "20-as számkör");
    controls.Szamkor100 = radio("Szamkor100", {8, 68, 110, 17}, "100-as  F10", "100-as számkör");
    return box;
}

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

QSlider* BuildTimeTrack(QWidget& form)
{
    auto* track = new QSlider(Qt::Vertical, &form);
    track->setObjectName(QStringLiteral("TimerTrack"));
    track->setGeometry(528, 32, 25, 153);
    track->setRange(1, 120);
    track->setValue(30);
    track->setSingleStep(1);
    track->setPageStep(2);
    track->setTickPosition(QSlider::NoTicks);
    // 1 at the top, and the Up key moves the thumb up, towards 1.
    track->setInvertedAppearance(true);
    track->setInvertedControls(true);
    track->setCursor(Qt::PointingHandCursor);
    track->setToolTip(QStringLiteral("Mennyi időn belül kell válaszolni"));
    // Opaque, so the title moving under its top edge does not repaint it.
    track->setAutoFillBackground(true);
    return track;
}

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

QPushButton* BuildHiddenButton(QWidget& form, const char* name, const QRect& geometry)
{
    // Only carries an operation; nothing ever shows or clicks it.
    auto* button = new QPushButton(QString::fromUtf8(name), &form);
    button->setObjectName(QString::fromUtf8(name));
    button->setGeometry(geometry);
    button->setVisible(false);
    return button;
}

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
    memo->setPlainText(QStringLiteral("Memo"));
    return memo;
}

QTimer* StartTimer(QWidget& form, const char* name, int intervalMs)
{
    auto* timer = new QTimer(&form);
    timer->setObjectName(QString::fromUtf8(name));
    timer->start(intervalMs);
    return timer;
}

QAction* AddMenuItem(QMenu& menu, const char* name, const char* caption, const QKeySequence& shortcut)
{
    QAction* item = menu.addAction(QString::fromUtf8(caption));
    item->setObjectName(QString::fromUtf8(name));
    item->setShortcut(shortcut);
    // Some desktop themes hide shortcuts in popup menus; the design shows them.
    item->setShortcutVisibleInContextMenu(true);
    return item;
}

QAction* AddSeparator(QMenu& menu, const char* name)
{
    QAction* separator = menu.addSeparator();
    separator->setObjectName(QString::fromUtf8(name));
    return separator;
}

void BuildPopupMenu(QWidget& form, Form1Controls& controls)
{
    auto* menu = new QMenu(&form);
    menu->setObjectName(QStringLiteral("PopupMenu1"));
    controls.PopupMenu1 = menu;
    controls.tvltskivonsra1 = AddMenuItem(*menu, "tvltskivonsra1", "Átváltás kivonásra",
                                          QKeySequence(Qt::CTRL | Qt::Key_K));
    controls.tvltssszeadsra1 = AddMenuItem(*menu, "tvltssszeadsra1", "Átváltás összeadásra",
                                           QKeySequence(Qt::CTRL | Qt::Key_O));
    controls.N2 = AddSeparator(*menu, "N2");
    controls.N10esszmr1 = AddMenuItem(*menu, "N10esszmr1", "10-es számör", QKeySequence(Qt::Key_F1));
    controls.N20asszmkr1 = AddMenuItem(*menu, "N20asszmkr1", "20-as számkör", QKeySequence(Qt::Key_F2));
    controls.N100asszmkr1 = AddMenuItem(*menu, "N100asszmkr1", "100-as számkör", QKeySequence(Qt::Key_F10));
    controls.N1 = AddSeparator(*menu, "N1");
    controls.Kilps1 = AddMenuItem(*menu, "Kilps1", "Kilépés", QKeySequence(Qt::CTRL | Qt::Key_F10));
    // The shortcuts must work while the menu is closed, so the window carries them too.
    form.addActions(menu->actions());
}

} // namespace

Form1Controls BuildForm1Design(QWidget& form)
{
    // First: a Qt that is already on a screen reader's bus makes the window's
    // accessible view at the first change below, and keeps it.
    InstallAccessibility();
    form.setObjectName(QStringLiteral("Form1"));
    form.setWindowTitle(QStringLiteral("Form1"));
    form.setWindowFlag(Qt::FramelessWindowHint);
    form.setFixedSize(788, 300);
    SetBackgroundColor(form, DesignColor::Window);
    form.setFont(DesignFont(Typeface::MsSansSerif, 11));
    form.setAttribute(Qt::WA_AlwaysShowToolTips);

    Form1Controls controls;
    BuildLabels(form, controls, kLabelsBeforeGauge);
    controls.Label2->setText(FromUtf8(TitleBaseText()));

    controls.Kor = new PieGauge(&form);
    controls.Kor->setObjectName(QStringLiteral("Kor"));
    controls.Kor->setGeometry(QRect(QPoint(330, 96), kPieDesignSize));
    controls.Kor->setFont(FontOf(kArialRead));
    controls.Kor->setToolTip(QStringLiteral("Jó válaszok aránya"));

    BuildLabels(form, controls, kLabelsAfterGauge);
    BuildCountPictures(form, controls.Kep, "Kep", kKepPositions, false);
    BuildCountPictures(form, controls.Image, "Image", kImagePositions, true);
    BuildLabels(form, controls, kLabelsAfterCountPictures);

    // Created in the keyboard order of the design, which Qt's focus chain follows.
    controls.SzamkorBox = BuildRangeBox(form, controls);
    controls.Eredmeny = BuildAnswerField(form);
    controls.TimerTrack = BuildTimeTrack(form);
    controls.ProgressBar = BuildTimeBar(form);
    controls.Generalas = BuildHiddenButton(form, "Generalas", {456, 48, 75, 25});
    controls.Ellenorzes = BuildHiddenButton(form, "Ellenorzes", {456, 72, 75, 25});
    controls.GeneralasKivon = BuildHiddenButton(form, "GeneralasKivon", {456, 96, 75, 25});
    controls.EllenorzesKivon = BuildHiddenButton(form, "EllenorzesKivon", {432, 64, 75, 25});
    controls.Memo = BuildJournal(form);

    controls.SzovegMozogTimer = StartTimer(form, "SzovegMozogTimer", 100);
    BuildPopupMenu(form, controls);
    controls.MennyiIdoTimer = StartTimer(form, "MennyiIdoTimer", 1000);
    NameForAssistiveTools(form, controls);
    return controls;
}

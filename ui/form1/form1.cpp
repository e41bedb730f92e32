// SPDX-License-Identifier: GPL-3.0-or-later

#include "form1/form1.h"

#include "form1/form1_design.h"
#include "form1/window_shape.h"
#include "widgets/click_group_box.h"
#include "widgets/click_label.h"

#include "sound_cue_player.h"

#include <QAction>
#include <QApplication>
#include <QContextMenuEvent>
#include <QGuiApplication>
#include <QLineEdit>
#include <QMenu>
#include <QMouseEvent>
#include <QPushButton>
#include <QRadioButton>
#include <QScreen>
#include <QSlider>
#include <QStyle>
#include <QTextEdit>
#include <QTimer>

TForm1::TForm1(SoundCuePlayer& sounds, std::unique_ptr<RandomSource> random, QWidget* parent)
    : QWidget(parent)
    , m_ui(BuildForm1Design(*this))
    , m_sounds(sounds)
    , m_random(std::move(random))
{
    // Placed before it is first shown, so it maps at the centre of the desktop.
    setGeometry(QStyle::alignedRect(Qt::LeftToRight, Qt::AlignCenter, size(), screen()->geometry()));
    PrepareWindowShaping(*this, WindowShapingFor(QGuiApplication::platformName()));
    ConnectHandlers();
    // Tab leaves the journal, as it leaves every other control.
    m_ui.Memo->setTabChangesFocus(true);
    // Every control leaves right clicks to the window's menu.
    for (QWidget* control : findChildren<QWidget*>()) {
        if (control->window() == this)
            control->setContextMenuPolicy(Qt::NoContextMenu);
    }
    // Qt gives a control the focus on a press of any button; these take it
    // from the left button only (see eventFilter), so a right click for the
    // menu leaves the focus where it was.
    for (QWidget* control :
         std::initializer_list<QWidget*>{m_ui.Szamkor10, m_ui.Szamkor20, m_ui.Szamkor100, m_ui.TimerTrack}) {
        control->setFocusPolicy(Qt::TabFocus);
        control->installEventFilter(this);
    }
    m_ui.Eredmeny->installEventFilter(this);
    m_ui.Memo->installEventFilter(this);
}

TForm1::~TForm1() = default;

void TForm1::ConnectHandlers()
{
    const Form1Controls& ui = m_ui;
    for (ClickLabel* exit : {ui.KilepKep, ui.KilepSzoveg})
        connect(exit, &ClickLabel::clicked, this, &TForm1::KilepKepClick);
    connect(ui.Kilps1, &QAction::triggered, this, &TForm1::KilepKepClick);
    for (ClickLabel* subtraction : {ui.KivonKep, ui.KivonSzoveg})
        connect(subtraction, &ClickLabel::clicked, this, &TForm1::KivonSzovegClick);
    connect(ui.tvltskivonsra1, &QAction::triggered, this, &TForm1::KivonSzovegClick);
    for (ClickLabel* addition : {ui.OszzeadKep, ui.OsszeadSzoveg})
        connect(addition, &ClickLabel::clicked, this, &TForm1::OsszeadSzovegClick);
    connect(ui.tvltssszeadsra1, &QAction::triggered, this, &TForm1::OsszeadSzovegClick);
    connect(ui.N10esszmr1, &QAction::triggered, this, &TForm1::N10esszmr1Click);
    connect(ui.N20asszmkr1, &QAction::triggered, this, &TForm1::N20asszmkr1Click);
    connect(ui.N100asszmkr1, &QAction::triggered, this, &TForm1::N100asszmkr1Click);
    for (QRadioButton* radio : {ui.Szamkor10, ui.Szamkor20, ui.Szamkor100}) {
        connect(radio, &QRadioButton::toggled, this, [this, radio](bool selected) {
            if (!selected)
                return;
            const bool fromRangeBox = m_ui.SzamkorBox->isAncestorOf(QApplication::focusWidget());
            SzamkorBoxClick();
            // An arrow key selects the next radio button before it moves the
            // focus there, and a screen reader reads that button; the answer
            // field takes the focus back once the key is done.
            if (fromRangeBox)
                QMetaObject::invokeMethod(this, &TForm1::FocusAnswerField, Qt::QueuedConnection);
            else
                SayRange(*radio);
        });
    }
    connect(ui.SzamkorBox, &QGroupBox::clicked, this, &TForm1::SzamkorBoxClick);
    connect(ui.Label2, &ClickLabel::clicked, this, &TForm1::Label2Click);
    connect(ui.Label2, &ClickLabel::doubleClicked, this, &TForm1::Label2DblClick);
    for (ClickLabel* reset : {ui.Ujrakep, ui.UjraKezdSzoveg})
        connect(reset, &ClickLabel::clicked, this, &TForm1::UjrakepClick);
    connect(ui.TimerTrack, &QSlider::valueChanged, this, &TForm1::TimerTrackChange);
    connect(ui.SzovegMozogTimer, &QTimer::timeout, this, &TForm1::SzovegMozogTimerTimer);
    connect(ui.MennyiIdoTimer, &QTimer::timeout, this, &TForm1::MennyiIdoTimerTimer);
    connect(ui.Generalas, &QPushButton::clicked, this, &TForm1::GeneralasClick);
    connect(ui.Ellenorzes, &QPushButton::clicked, this, &TForm1::EllenorzesClick);
    connect(ui.GeneralasKivon, &QPushButton::clicked, this, &TForm1::GeneralasKivonClick);
    connect(ui.EllenorzesKivon, &QPushButton::clicked, this, &TForm1::EllenorzesKivonClick);
}

bool TForm1::event(QEvent* event)
{
    switch (event->type()) {
    case QEvent::WindowActivate:
        if (!m_drillStarted)
            FormActivate();
        break;
    case QEvent::MouseButtonPress:
    case QEvent::MouseButtonRelease:
    case QEvent::MouseButtonDblClick: {
        // Clicks on controls that do not take them bubble up here too; only
        // the bare background counts as a click on the window.
        const auto* mouse = static_cast<QMouseEvent*>(event);
        if (childAt(mouse->position().toPoint()) != nullptr)
            break;
        if (m_backgroundClicks.Handle(*this, *event).Detected == ClickTracker::Gesture::Click)
            FormCreate();
        return true;
    }
    default:
        break;
    }
    return QWidget::event(event);
}

void TForm1::showEvent(QShowEvent* event)
{
    QWidget::showEvent(event);
    // Without a window manager nothing activates a new window, and the
    // drill starts on activation.
    if (!m_drillStarted)
        activateWindow();
}

void TForm1::contextMenuEvent(QContextMenuEvent* event)
{
    m_ui.PopupMenu1->popup(event->globalPos());
    event->accept();
}

void TForm1::FormCreate()
{
    m_sounds.PlaySoundCue(SoundCue::NeBogdossMar);
}

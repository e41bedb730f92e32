// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <array>

// Declared only, not included, so a file that includes this header compiles none of the widget
// headers; a file that dereferences a member includes that member's own header.
class ClickGroupBox;
class ClickLabel;
class PieGauge;
class QAction;
class QLineEdit;
class QMenu;
class QProgressBar;
class QPushButton;
class QRadioButton;
class QSlider;
class QTextEdit;
class QTimer;

// The controls of the main window under their design names. The window owns
// them (Qt parent); these pointers stay valid as long as the window lives.
struct Form1Controls {
    ClickLabel* KilepKep = nullptr;
    ClickLabel* KilepSzoveg = nullptr;
    // The title line. BuildForm1Design gives it the base title after its table row is built, and
    // SzamkorBoxClick rewrites both its text and its accessible name.
    ClickLabel* Label2 = nullptr;
    ClickLabel* OszzeadKep = nullptr;
    ClickLabel* KivonKep = nullptr;
    ClickLabel* KivonSzoveg = nullptr;
    ClickLabel* OsszeadSzoveg = nullptr;
    ClickLabel* ElsoTag = nullptr;
    ClickLabel* MasodikTag = nullptr;
    // The operator sign. ShowOperator moves it to kMitLeftAddition or kMitLeftSubtraction as well
    // as changing its text.
    ClickLabel* Mit = nullptr;
    ClickLabel* Label1 = nullptr;
    ClickLabel* Label3 = nullptr;
    ClickLabel* Label4 = nullptr;
    ClickLabel* Label5 = nullptr;
    ClickLabel* Osszszoveg = nullptr;
    ClickLabel* JoSzoveg = nullptr;
    ClickLabel* RosszSzoveg = nullptr;
    // Created between the two label tables, so its place in the stacking order follows the design.
    PieGauge* Kor = nullptr;
    ClickLabel* MennyiIdoLbl = nullptr;
    ClickLabel* ElteltIdo = nullptr;
    ClickLabel* Label6 = nullptr;
    ClickLabel* IdotulSzoveg = nullptr;
    ClickLabel* Ujrakep = nullptr;
    ClickLabel* UjraKezdSzoveg = nullptr;
    ClickLabel* Miota = nullptr;
    // Kep[0] is Kep1, next to the sign; Image[0] is Image1.
    std::array<ClickLabel*, 10> Kep{};
    // ShowProblem shows Kep[i] when i is below the first term and Image[i] when i is below the
    // second, and only in the 10 range. With 3 + 2, Kep[0..2] and Image[0..1] are shown.
    std::array<ClickLabel*, 10> Image{};
    ClickLabel* Almas = nullptr;
    ClickGroupBox* SzamkorBox = nullptr;
    // SelectedRange tests only the 20 and 100 buttons, so any other state counts as the 10 range.
    QRadioButton* Szamkor10 = nullptr;
    QRadioButton* Szamkor20 = nullptr;
    QRadioButton* Szamkor100 = nullptr;
    QLineEdit* Eredmeny = nullptr;
    QSlider* TimerTrack = nullptr;
    QProgressBar* ProgressBar = nullptr;
    // These four are built hidden and carry only their operations.
    QPushButton* Generalas = nullptr;
    QPushButton* Ellenorzes = nullptr;
    QPushButton* GeneralasKivon = nullptr;
    QPushButton* EllenorzesKivon = nullptr;
    QTextEdit* Memo = nullptr;
    // Started at 100 ms, and MennyiIdoTimer at 1000 ms, inside BuildForm1Design.
    QTimer* SzovegMozogTimer = nullptr;
    QMenu* PopupMenu1 = nullptr;
    QAction* tvltskivonsra1 = nullptr;
    QAction* tvltssszeadsra1 = nullptr;
    // N2 and N1 are the menu's separators, kept as actions.
    QAction* N2 = nullptr;
    QAction* N10esszmr1 = nullptr;
    QAction* N20asszmkr1 = nullptr;
    QAction* N100asszmkr1 = nullptr;
    QAction* N1 = nullptr;
    QAction* Kilps1 = nullptr;
    QTimer* MennyiIdoTimer = nullptr;
};

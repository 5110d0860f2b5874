#pragma once

#include "engine/CalcState.h"
#include "model/WindowModel.h"

#include <array>

class QCheckBox;
class QFrame;
class QLabel;
class QLineEdit;
class QRadioButton;
class QWidget;

// The elements of the main window under their window names. Every widget carries its name
// as its object name; an element of a control array is named array_index ("optK_0",
// "lblNs_7"). Lefts, tops and sizes are the designed twips / 15.
namespace vesk {

class ClickLabel;
class Toolbar;

struct PhaseRowElements {
    QLabel* lblnf = nullptr;
    QLabel* lblF = nullptr;
    QCheckBox* chkF = nullptr;
    QLabel* lblFc = nullptr;
    ClickLabel* lblNs = nullptr;
    QLabel* lblO = nullptr;
    QLabel* lblFcm = nullptr;
};

struct WindowElements {
    Toolbar* picTool = nullptr;

    QFrame* fraUlaz = nullptr;
    QFrame* picture1 = nullptr; // the price box
    QLabel* lblnNs = nullptr;
    ClickLabel* lblcNs = nullptr;
    QLabel* lblT = nullptr;
    ClickLabel* lblKurs = nullptr;
    QLabel* lblLogo = nullptr;
    QLabel* lblOdstup = nullptr;
    QLineEdit* txtNaziv = nullptr;
    QLabel* lblProjekt = nullptr;
    QLabel* lblSlijed = nullptr;
    QFrame* fraPV = nullptr;
    QLabel* lblPv = nullptr;
    QLineEdit* txtPV = nullptr;
    QLabel* lblValuta = nullptr;
    QLabel* lblOkvir = nullptr;
    QFrame* fraKat = nullptr;
    QLabel* lblKat = nullptr;
    std::array<QLabel*, kCategoryCount> lblK{};
    std::array<QRadioButton*, kCategoryCount> optK{};
    QFrame* fraMjerilo = nullptr;
    QLabel* lblMj = nullptr;
    QLabel* lblM = nullptr;
    std::array<QRadioButton*, kScaleCount> optM{};
    QLabel* lblOdnos = nullptr;
    QLabel* lblMV = nullptr;
    QLabel* lblWait = nullptr;

    QFrame* fraFaze = nullptr;
    QLabel* lblFaze = nullptr;
    QLabel* lblPostotak = nullptr;
    QLabel* lblFmin = nullptr;
    QLabel* lblFmax = nullptr;
    QFrame* picNsIznos = nullptr; // the blue panel of norm hours and chosen amounts
    std::array<PhaseRowElements, kMaxPhases> phases{};
    QFrame* fraMaskaFaza = nullptr;

    QFrame* picCijena = nullptr;
    QLabel* lblUk = nullptr;
    QLabel* lblValutaF = nullptr;
    ClickLabel* lblSumamin = nullptr;
    QFrame* picOdabir = nullptr;
    ClickLabel* lblSumaNs = nullptr;
    ClickLabel* lblOdabir = nullptr;
    ClickLabel* lblSumamax = nullptr;

    QFrame* picNdzr = nullptr;
    QLabel* lblNadz = nullptr;
    std::array<QRadioButton*, kSupervisionKinds> optNdz{};

    QLabel* lblMaskaF = nullptr;
};

// Each builder creates its region on `content`, the window's inner area; called in the
// order of the stacking, bottom first.
void buildInputFrame(QWidget* content, WindowElements& elements);
void buildChambersBackground(QWidget* content, WindowElements& elements);
void buildSupervisionPanel(QWidget* content, WindowElements& elements);
void buildPhaseFrame(QWidget* content, WindowElements& elements);
void buildPriceStrip(QWidget* content, WindowElements& elements);

// The whole window, toolbar included, in the order above.
void buildWindowElements(QWidget* content, WindowElements& elements);

} // namespace vesk

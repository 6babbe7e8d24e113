// The service-factor grids (C2 with 24 or 36 buttons, C0 with 16) and the free input of a factor.
#pragma once

#include "dialogs/plain/common/plain_program.h"
#include "platform/ui/dialog.h"

#include <optional>
#include <string>

namespace dialogs::plain {

enum class GridForm { C2With24, C2With36, C0 };

// C2FaktorTabelle and C0FaktorTabelle: the value of row, column (both from 1).
double gridValue(GridForm form, int row, int column);
int gridRows(GridForm form);
int gridColumns(GridForm form);

// How a grid serves its user (the assistant's page, or one of the three programs).
struct GridMember {
    GridForm form;
    int firstButton; // buttons row by row from here; the 36-button program numbers them 1000 + 10 row + column
    bool tensNumbering;
    int pictureId;
    int freeButton;
    bool hasBack; // the assistant's back button
    int freeEditId;
    bool freeOwned;      // the free input is owned by the grid
    bool freeFromOne;    // accepts 1 or more; otherwise more than 0
    int tensFromRow = 0; // from this row on (1 or more) the buttons are numbered 1000 + 10 row + column

    int buttonId(int row, int column) const;
    // The factor of a button of the grid.
    std::optional<double> buttonFactor(int id) const;
    bool acceptsFreeInput(double value) const;
};

GridMember wizardGridMember();
GridMember c2gridvMember();
GridMember c2gridMember();
GridMember c0gridMember();

// The grid's template base: "C2_EINGABE" or "C0_EINGABE".
const char* gridTemplateBase(GridForm form);

// C2EingabeDlgProc / C0EingabeDlgProc: ends with 1 when a factor was chosen, 0 otherwise.
class C2EingabeDlgProc : public platform::ui::DialogProcedure {
public:
    C2EingabeDlgProc(GridMember member, double& factor, const PlainProgramRow& row, int language)
        : member_(member), factor_(factor), row_(row), language_(language) {}

    int pageResult() const { return pageResult_; }

    void init(platform::ui::Dialog& dialog) override;
    void command(platform::ui::Dialog& dialog, int id, platform::ui::Notification code) override;

private:
    void drawPicture(platform::ui::Dialog& dialog);

    GridMember member_;
    double& factor_;
    const PlainProgramRow& row_;
    int language_;
    int pageResult_ = 4000;
};
using C0EingabeDlgProc = C2EingabeDlgProc;

// FreieEingabeDlgProc: the factor in an edit; OK keeps what the member accepts.
class FreieEingabeDlgProc : public platform::ui::DialogProcedure {
public:
    FreieEingabeDlgProc(const GridMember& member, double& factor) : member_(member), factor_(factor) {}

    void init(platform::ui::Dialog& dialog) override;
    void command(platform::ui::Dialog& dialog, int id, platform::ui::Notification code) override;

private:
    const GridMember& member_;
    double& factor_;
};

// Shows the grid of `member` in the language; true when a factor was chosen.
struct GridOutcome {
    int result = 0;
    int pageResult = 4003;
};
GridOutcome showFactorGrid(const GridMember& member, double& factor, const PlainProgramRow& row, int language);

} // namespace dialogs::plain

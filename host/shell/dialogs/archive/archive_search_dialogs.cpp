// The search dialogs of the calculation archive.
#include "host/shell/dialogs/archive/archive_search_dialogs.h"

#include "common/message_sink.h"
#include "dialog_ids/DB_KRITERIUM.h"
#include "dialog_ids/DGL_DBS_SUCHEN.h"
#include "host/model/user_messages.h"
#include "host/shell/dialogs/archive/archive_dialogs.h"
#include "host/shell/dialogs/common/dialog_utilities.h"

#include <vector>

namespace host {
namespace {

using platform::ui::Dialog;
using platform::ui::IDCANCEL;
using platform::ui::IDOK;
using platform::ui::Notification;

using namespace dialog_ids::dgl_dbs_suchen;
namespace criterion_ids = dialog_ids::db_kriterium;

void showProblem(Dialog& dialog, int control, int message) {
    // Only 211 and 200 give a message. Any other number just moves the focus to the control.
    if (message == 211)
        common::showMessage(programText(211, "Invalid date or incorrect date format !"), std::nullopt);
    else if (message == 200)
        common::showMessage(programText(200, "Invalid value"), std::nullopt);
    dialog.setFocus(control).logIfFailed();
}

// The edit of DGL_DBS_SUCHEN that holds a search group's entry.
int controlOf(ArchiveSearchEntry entry) {
    switch (entry) {
    case ArchiveSearchEntry::User:
        return kUser;
    case ArchiveSearchEntry::DateFrom:
        return kDateFrom;
    case ArchiveSearchEntry::DateTo:
        return kDateTo;
    case ArchiveSearchEntry::NumberFrom:
        return kNumberFrom;
    }
    // A value not matched above falls back to the user edit.
    return kUser;
}

// One criterion in DB_KRITERIUM: the fields offered and the field each list position stands for.
class CriterionProcedure final : public platform::ui::OkCancelProcedure {
public:
    CriterionProcedure(bool first, const std::string& user, const std::array<std::string, 6>& labels,
                       ArchiveCriterion& criterion, std::string& display)
        : first_(first), user_(user), criterion_(criterion), display_(display) {
        // Positions 0..2 are always ID No., modified date and user. After them come only the
        // non-empty labels, each mapped to Text1 + k. List positions therefore stop matching text
        // numbers when a label is empty. With only labels 1 and 3 set, position 3 is Text1 and
        // position 4 is Text3.
        fields_ = {{programText(132, "ID No. "), ArchiveField::IdNr},
                   {programText(133, "Modified date"), ArchiveField::AktuellDatum},
                   {programText(134, "User"), ArchiveField::Bearbeiter}};
        for (int k = 0; k < 6; ++k)
            if (!labels[static_cast<std::size_t>(k)].empty())
                fields_.push_back({labels[static_cast<std::size_t>(k)],
                                   static_cast<ArchiveField>(static_cast<int>(ArchiveField::Text1) + k)});
    }

    void init(Dialog& dialog) override {
        CentreDialog(dialog, 0);
        for (const auto& field : fields_)
            (void)dialog.addString(criterion_ids::kField, field.first);
        static const char* const operators[] = {"is equal",    "is greater than",
                                                "is less than", "is greater than or equal to",
                                                "is less than or equal to", "is not equal"};
        for (int k = 0; k < 6; ++k)
            (void)dialog.addString(criterion_ids::kOperator, programText(135 + k, operators[k]));
        dialog.setCurrentSelection(criterion_ids::kOperator, 0).logIfFailed();
        dialog.setTextLimit(criterion_ids::kValue, 30).logIfFailed();
        // The first criterion starts at position 2, the user field, preset with the current user.
        // And/Or are hidden because there is nothing to join yet. Later criteria start at ID No.
        // with And checked.
        if (first_) {
            dialog.setCurrentSelection(criterion_ids::kField, 2).logIfFailed();
            dialog.setText(criterion_ids::kValue, user_).logIfFailed();
            dialog.show(criterion_ids::kAnd, false).logIfFailed();
            dialog.show(criterion_ids::kOr, false).logIfFailed();
        } else {
            dialog.setCurrentSelection(criterion_ids::kField, 0).logIfFailed();
            dialog.checkRadio(criterion_ids::kAnd, criterion_ids::kOr, criterion_ids::kAnd).logIfFailed();
        }
    }

    void ok(Dialog& dialog) override {
        auto value = dialog.text(criterion_ids::kValue);
        std::string typed = value ? *value : std::string();
        // An empty value keeps the dialog open with the focus on the value edit.
        if (typed.empty()) {
            dialog.setFocus(criterion_ids::kValue).logIfFailed();
            return;
        }
        auto field = dialog.currentSelection(criterion_ids::kField);
        auto op = dialog.currentSelection(criterion_ids::kOperator);
        // A missing selection counts as position 0.
        const int fieldIndex = field && *field >= 0 ? *field : 0;
        const int opIndex = op && *op >= 0 ? *op : 0;
        const ArchiveField chosen = fields_[static_cast<std::size_t>(fieldIndex)].second;
        // A value that checkCriterionValue rejects shows its message and keeps the dialog open.
        if (auto problem = checkCriterionValue(chosen, typed)) {
            showProblem(dialog, criterion_ids::kValue, *problem);
            return;
        }
        auto orChecked = dialog.isChecked(criterion_ids::kOr);
        // orJoin can be true only for a later criterion whose Or button is checked.
        criterion_ = {chosen, static_cast<ArchiveOperator>(opIndex), typed, !first_ && orChecked && *orChecked};
        auto opText = dialog.itemText(criterion_ids::kOperator, opIndex);
        display_.clear();
        if (!first_)
            display_ = criterion_.orJoin ? programText(142, "or ") : programText(141, "and ");
        // The line for the free list joins the join word, the field label, the operator text and
        // the value, for example "and User is equal abc".
        display_ += fields_[static_cast<std::size_t>(fieldIndex)].first + " " + (opText ? *opText : "") + " " + typed;
        dialog.end(1);
    }

private:
    bool first_;
    const std::string& user_;
    ArchiveCriterion& criterion_;
    std::string& display_;
    std::vector<std::pair<std::string, ArchiveField>> fields_;
};

// Runs DGL_DBS_SUCHEN in two modes. One is the checked groups (user, dates, numbers); the other is
// the free criteria list. Checking a group unchecks the free box, and adding a criterion unchecks
// and disables every group. query_ is rebuilt from all criteria after each added criterion, or
// replaced by the group query in finish.
class SearchProcedure final : public platform::ui::DialogProcedure {
public:
    SearchProcedure(const std::string& user, const std::array<std::string, 6>& labels,
                    std::optional<ArchiveQuery>& query)
        : user_(user), labels_(labels), query_(query) {}

    void init(Dialog& dialog) override {
        CentreDialog(dialog, 0);
        // The user edit is preset with the current user but stays disabled until its box is
        // checked.
        dialog.setText(kUser, user_).logIfFailed();
        for (int box : {kUserBox, kDateBox, kNumberBox, kFreeBox})
            dialog.setCheck(box, false).logIfFailed();
        for (int edit : {kUser, kDateFrom, kDateTo, kNumberFrom, kNumberTo, kFreeList})
            dialog.enable(edit, false).logIfFailed();
        for (int edit : {kDateFrom, kDateTo, kNumberFrom, kNumberTo})
            dialog.setTextLimit(edit, 20).logIfFailed();
    }

    void command(Dialog& dialog, int id, Notification code) override {
        if (code != Notification::Clicked)
            return;
        switch (id) {
        case kUserBox:
            toggleGroup(dialog, kUserBox, {kUser});
            break;
        case kDateBox:
            toggleGroup(dialog, kDateBox, {kDateFrom, kDateTo});
            break;
        case kNumberBox:
            toggleGroup(dialog, kNumberBox, {kNumberFrom, kNumberTo});
            break;
        case kFreeBox:
            addCriterion(dialog);
            break;
        case IDOK:
            finish(dialog);
            break;
        case IDCANCEL:
            dialog.end(0);
            break;
        default:
            break;
        }
    }

private:
    bool checked(Dialog& dialog, int box) {
        auto on = dialog.isChecked(box);
        return on && *on;
    }
    std::string text(Dialog& dialog, int edit) {
        auto value = dialog.text(edit);
        // Values are cut to 20 bytes, the same limit init sets on the range edits.
        return value ? value->substr(0, 20) : std::string();
    }

    void toggleGroup(Dialog& dialog, int box, std::initializer_list<int> edits) {
        // The click has already toggled the group's box, so its state is read rather than flipped.
        // Unchecking the free box leaves criteria_ and query_ as they were.
        dialog.setCheck(kFreeBox, false).logIfFailed();
        const bool on = checked(dialog, box);
        for (int edit : edits)
            dialog.enable(edit, on).logIfFailed();
        if (on)
            dialog.setFocus(*edits.begin()).logIfFailed();
    }

    void addCriterion(Dialog& dialog) {
        ArchiveCriterion criterion;
        std::string display;
        // The criterion counts as first while no criterion has been added.
        CriterionProcedure procedure(criteria_.empty(), user_, labels_, criterion, display);
        if (runArchiveDialog("DB_KRITERIUM", procedure, &dialog) != 1) {
            // The click toggled the free box, so on cancel it is put back to whether any criteria
            // exist.
            dialog.setCheck(kFreeBox, !criteria_.empty()).logIfFailed();
            return;
        }
        for (int box : {kUserBox, kDateBox, kNumberBox})
            dialog.setCheck(box, false).logIfFailed();
        for (int edit : {kUser, kDateFrom, kDateTo, kNumberFrom, kNumberTo})
            dialog.enable(edit, false).logIfFailed();
        dialog.setCheck(kFreeBox, true).logIfFailed();
        dialog.enable(kFreeList, true).logIfFailed();
        (void)dialog.addString(kFreeList, display);
        criteria_.push_back(criterion);
        // The query is rebuilt from every criterion so far, not only the new one.
        query_ = freeSearchQuery(criteria_);
    }

    void finish(Dialog& dialog) {
        // With the free box checked, the dialog ends with the query built from the criteria.
        if (checked(dialog, kFreeBox)) {
            dialog.end(1);
            return;
        }
        ArchiveSearchGroups groups;
        if (checked(dialog, kUserBox))
            groups.user = text(dialog, kUser);
        if (checked(dialog, kDateBox)) {
            groups.dateFrom = text(dialog, kDateFrom);
            groups.dateTo = text(dialog, kDateTo);
        }
        if (checked(dialog, kNumberBox)) {
            groups.numberFrom = text(dialog, kNumberFrom);
            groups.numberTo = text(dialog, kNumberTo);
        }
        auto built = groupSearchQuery(groups);
        // A group entry that cannot be used shows its message and puts the focus on its edit; the
        // dialog stays open.
        if (auto* problem = std::get_if<ArchiveSearchProblem>(&built)) {
            showProblem(dialog, controlOf(problem->entry), problem->message);
            return;
        }
        // A group query replaces the free criteria and their list lines. When no query is built,
        // query_ keeps what it held: the free query if criteria were added, otherwise nothing.
        if (auto& query = std::get<std::optional<ArchiveQuery>>(built)) {
            dialog.resetContent(kFreeList).logIfFailed();
            criteria_.clear();
            query_ = *query;
        }
        dialog.end(1);
    }

    const std::string& user_;
    const std::array<std::string, 6>& labels_;
    std::optional<ArchiveQuery>& query_;
    std::vector<ArchiveCriterion> criteria_;
};

} // namespace

std::optional<ArchiveQuery> runArchiveSearchDialog(const platform::ui::Window* owner, const std::string& user,
                                                   const std::array<std::string, 6>& labels) {
    std::optional<ArchiveQuery> query;
    SearchProcedure procedure(user, labels, query);
    // Cancel, and a failed template load, give nullopt. OK can also give nullopt when nothing was
    // chosen.
    if (runArchiveDialog("DGL_DBS_SUCHEN", procedure, owner) != 1)
        return std::nullopt;
    return query;
}

} // namespace host

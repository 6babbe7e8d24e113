// The shape the condition and branch editors share: a list of the table's records and three modes chosen
// by radio buttons (new, edit, delete), "Speichern", "Drucken.." and "Ende".
#pragma once

#include "dialog_ids/VAR_BEDINGUNG.h"
#include "host/shell/dialogs/editors/editor_dialogs.h"

#include <optional>
#include <string>
#include <utility>
#include <vector>

namespace host {

// The controls of the shape and the listing it prints.
struct RecordListControls {
    int add = 0;
    int edit = 0;
    int remove = 0;
    int list = 0;
    DruckArt listing = DruckArt::Conditions;
};

template <typename Record>
class RecordListEditor : public platform::ui::DialogProcedure {
public:
    using Records = std::vector<std::pair<ObjNr, Record>>;

    RecordListEditor(EditorRun& run, RecordListControls controls) : run_(run), controls_(controls) {}

    void command(platform::ui::Dialog& dialog, int id, platform::ui::Notification code) override {
        using platform::ui::Notification;
        if (otherCommand(dialog, id, code))
            return;
        const bool clicked = code == Notification::Clicked;
        if (id == controls_.add || id == controls_.edit || id == controls_.remove) {
            if (clicked)
                modeChosen(dialog, id);
        } else if (id == controls_.list) {
            if (code == Notification::SelChange || code == Notification::DoubleClicked)
                lineChosen(dialog);
        } else if (id == kSave && clicked) {
            save(dialog);
        } else if (id == kPrint && clicked) {
            if (!records_.empty() && run_.print)
                run_.print(&dialog, controls_.listing);
        } else if (id == platform::ui::IDCANCEL) {
            dialog.end(0);
        }
    }

protected:
    // VAR_VERZWEIGUNG declares the two buttons under the names of VAR_BEDINGUNG.
    static constexpr int kSave = dialog_ids::var_bedingung::kSave;
    static constexpr int kPrint = dialog_ids::var_bedingung::kPrint;

    // The table's records in record order.
    virtual Records readRecords() = 0;
    virtual std::string lineOf(const Record& record) const = 0;
    // Shows a record in the fields (modes new and edit).
    virtual void showRecord(platform::ui::Dialog& dialog, const Record& record) = 0;
    virtual void emptyFields(platform::ui::Dialog& dialog) = 0;
    // The fields as a record; nothing after the refusal was shown.
    virtual std::optional<Record> checkedInput(platform::ui::Dialog& dialog) = 0;
    virtual bool write(ObjNr nr, const Record& record) = 0;
    // The new record's number; 0 when it could not be stored.
    virtual ObjNr append(const Record& record) = 0;
    virtual void erase(ObjNr nr) = 0;
    // The editor's own controls; true when `id` was one of them.
    virtual bool otherCommand(platform::ui::Dialog&, int, platform::ui::Notification) { return false; }

    void startInModeNew(platform::ui::Dialog& dialog) {
        fillList(dialog);
        dialog.checkRadio(controls_.add, controls_.remove, controls_.add).logIfFailed();
    }

    EditorRun& run_;

private:
    enum class Mode { New, Edit, Delete };

    void fillList(platform::ui::Dialog& dialog) {
        records_ = readRecords();
        std::vector<std::string> lines;
        for (const auto& [nr, record] : records_)
            lines.push_back(lineOf(record));
        list_.fill(dialog, lines);
    }

    void modeChosen(platform::ui::Dialog& dialog, int id) {
        mode_ = id == controls_.add ? Mode::New : id == controls_.edit ? Mode::Edit : Mode::Delete;
        if (mode_ == Mode::New)
            return;
        fillList(dialog);
        if (mode_ == Mode::Delete)
            emptyFields(dialog);
    }

    int selectedLine(const platform::ui::Dialog& dialog) const {
        auto index = dialog.currentSelection(controls_.list);
        return index.ok() && *index >= 0 && *index < static_cast<int>(records_.size()) ? *index : -1;
    }

    void lineChosen(platform::ui::Dialog& dialog) {
        const int index = selectedLine(dialog);
        if (index < 0)
            return;
        if (mode_ != Mode::Delete) {
            showRecord(dialog, records_[static_cast<size_t>(index)].second);
            return;
        }
        if (!confirmDeletion())
            return;
        erase(records_[static_cast<size_t>(index)].first);
        records_.erase(records_.begin() + index);
        dialog.deleteString(controls_.list, index).logIfFailed();
        markChanged();
    }

    void save(platform::ui::Dialog& dialog) {
        if (mode_ == Mode::Delete)
            return refuse(dialog, 224, 0);
        const std::optional<Record> record = checkedInput(dialog);
        if (!record)
            return;
        if (mode_ == Mode::Edit) {
            const int index = selectedLine(dialog);
            if (index < 0)
                return refuse(dialog, 224, 0);
            auto& [nr, stored] = records_[static_cast<size_t>(index)];
            if (!write(nr, *record))
                return refuse(dialog, 161, 0);
            stored = *record;
            list_.replace(dialog, index, lineOf(*record));
            markChanged();
            emptyFields(dialog);
            dialog.setCurrentSelection(controls_.list, -1).logIfFailed();
            return;
        }
        const ObjNr nr = append(*record);
        if (nr == 0)
            return refuse(dialog, 161, 0);
        records_.emplace_back(nr, *record);
        list_.append(dialog, lineOf(*record));
        // A new record changes the form as an edit does: it must be saved and calculated with.
        markChanged();
    }

    void markChanged() {
        run_.DialogGeaendert = true;
        run_.WerteGeaendert = true;
    }

    RecordListControls controls_;
    Records records_;
    EditorList list_{controls_.list};
    Mode mode_ = Mode::New;
};

} // namespace host

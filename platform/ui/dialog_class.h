// Dialog classes: a dialog object whose fields are exchanged with its controls and validated, shown as often
// as needed (fields survive between showings).
#pragma once

#include "platform/ui/dialog.h"

#include <string>

namespace platform::ui {

// Prompts shown when a value read from a control is not valid ("%1", "%2" are replaced by the limits).
struct DataExchangePrompts {
    std::string enterInteger = "Please enter an integer.";
    std::string enterNumber = "Please enter a number.";
    std::string integerBetween = "Please enter an integer between %1 and %2.";
    std::string numberBetween = "Please enter a number between %1 and %2.";
    std::string maxCharacters = "Please enter no more than %1 characters.";
    // %1 the character ("U+041C"), %2 its position in the text.
    std::string unstorableCharacter = "This field cannot hold the character %1 (character %2 of the text): only "
                                      "Western European letters and signs can be stored. Please replace it.";
    std::string caption; // empty: the box's default caption

    static DataExchangePrompts english() { return {}; }
    static DataExchangePrompts german();
};

// Moves values between fields and controls. Reading (saving == true) stops at the first invalid value: the
// prompt is shown, the control gets the focus and failed() becomes true; later calls then do nothing.
class DataExchange {
public:
    DataExchange(Dialog& dialog, bool saving, const DataExchangePrompts& prompts);

    bool saving() const { return saving_; }
    bool failed() const { return failed_; }

    void text(int id, int& value);
    void text(int id, double& value); // written as "%.15g"
    void text(int id, std::string& value, int maxCharacters = 0);
    void check(int id, bool& value);
    // The index of the checked button of the radio group that starts at `firstId`; -1 when none is checked.
    void radio(int firstId, int& index);
    // Range checks that follow a text() of the same control.
    void range(int id, int value, int minimum, int maximum);
    void range(int id, double value, double minimum, double maximum);

private:
    void fail(int id, const std::string& prompt);

    Dialog& dialog_;
    bool saving_;
    const DataExchangePrompts& prompts_;
    bool failed_ = false;
};

class DialogClass : private DialogProcedure {
public:
    explicit DialogClass(std::string templateName, const TemplateRegistry* registry = nullptr);
    ~DialogClass() override;

    // Shows the dialog modally; the value given to endDialog (IDOK, IDCANCEL, ...), or an error when the
    // template does not exist.
    Result<int> doModal(const Window* owner = nullptr);
    Status create(const Window* owner = nullptr);

    // Fields to controls (saveAndValidate false) or controls to fields; false when a value was refused.
    bool updateData(bool saveAndValidate = true);
    void endDialog(int result);

    Dialog& dialog() { return dialog_; }

protected:
    // Default: updateData(false).
    virtual void onInitDialog();
    // Default: updateData(true), then endDialog(IDOK) when it succeeded.
    virtual void onOK();
    // Default: endDialog(IDCANCEL). Escape and the close box come here as well.
    virtual void onCancel();
    virtual void doDataExchange(DataExchange& exchange) {}
    // Every other command.
    virtual void onCommand(int id, Notification code) {}
    virtual void onPaint(canvas::Canvas& canvas) {}
    // An entry of the window menu (Dialog::addSystemMenuItem).
    virtual void onSysCommand(int id) {}
    virtual void onDrawItem(const DrawItem& item) {}

private:
    void init(Dialog&) override;
    void command(Dialog&, int id, Notification code) override;
    void paint(Dialog&, canvas::Canvas& canvas) override;
    void systemCommand(Dialog&, int id) override;
    void drawItem(Dialog&, const DrawItem& item) override;

    Dialog dialog_;
    DataExchangePrompts prompts_;
};

} // namespace platform::ui

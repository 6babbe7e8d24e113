// condnote: the special-conditions note and the choice texts of a form, rewritten without a window.
#include "dialogs/framework/common/form_session.h"
#include "dialogs/framework/condnote/condnote.h"

int main() {
    dialogs::framework::FormSession session;
    condnote::ConditionData data;
    condnote::ReadFormVariables(session.form(), data);
    condnote::WriteConditionTexts(session.form(), data);
    session.exchange().release();
    return 0;
}

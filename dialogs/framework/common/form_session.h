// A framework program's hold on the form: the exchange opened, its variables as a data object's FormData
// (writes through KALDOR_DLL6_SetVar), released once when the session ends.
#pragma once

#include "common/exchange_session.h"
#include "dialogs/framework/common/form_data.h"

#include <optional>

namespace dialogs::framework {

class FormSession {
public:
    FormSession();

    // The form; count 0 outside a host.
    FormData& form() { return *form_; }
    common::ExchangeSession& exchange() { return exchange_; }

private:
    common::ExchangeSession exchange_;
    common::ExchangeWriter writer_;
    std::optional<FormData> form_;
};

} // namespace dialogs::framework

// The search dialogs of the calculation archive: `DGL_DBS_SUCHEN` with its three fixed groups and the chain of
// free criteria, each criterion entered in `DB_KRITERIUM`.
#pragma once

#include "host/data/archive_search.h"
#include "platform/ui/dialog.h"

#include <array>
#include <optional>
#include <string>

namespace host {

// `SearchArchive`'s dialog: the statement the user built (the checked groups, or the chain of free criteria);
// nullopt after Cancel or when nothing was chosen. `user` presets the user name; `labels` are the six text labels
// of kaldordb.sys (empty ones are not offered as fields).
std::optional<ArchiveQuery> runArchiveSearchDialog(const platform::ui::Window* owner, const std::string& user,
                                                   const std::array<std::string, 6>& labels);

} // namespace host

// tbtable: the timing-belt results table, the last program of a timing-belt design run.
#pragma once

#include "platform/ui/launcher.h"
#include "platform/ui/template_file.h"
#include "results/common/results_dialog.h"
#include "results/common/results_shell.h"

namespace tbtable {

// Control ids of the results dialog besides the list, OK and Cancel.
namespace control {
inline constexpr int kUnits = 1001, kInputSpeed = 1006;
inline constexpr int kNumber = 1111, kProfile = 1103, kLength = 1104, kWidth = 1028, kCentre = 1106, kZ1 = 1125,
                     kDw1 = 1100, kZ2 = 1126, kDw2 = 1101, kSpeed2 = 1107, kBeltSpeed = 1128, kRatio = 1108,
                     kServiceFactor = 1109, kPrice = 1102, kShaftLoad = 1110, kSpeed1 = 1127;
inline constexpr int kRedLegend = 2200, kVioletLegend = 2210;
} // namespace control

const results::ResultsTableDescriptor& descriptor();
const results::ResultsDialogLayout& dialogLayout();
const platform::ui::ProgramDialogs& programDialogs();

// The program.
int run(const platform::ui::ProgramArguments& arguments);

} // namespace tbtable

// vbtable: the V-belt results table, the last program of a V-belt design run.
#pragma once

#include "platform/ui/launcher.h"
#include "platform/ui/template_file.h"
#include "results/common/results_dialog.h"
#include "results/common/results_program.h"
#include "results/common/results_shell.h"

namespace vbtable {

// Control ids of the results dialog besides the list, OK and Cancel.
namespace control {
inline constexpr int kUnits = 1125;
inline constexpr int kSection = 1103, kLength = 1104, kBelts = 1105, kDw1 = 1100, kDw2 = 1101, kCentre = 1106,
                     kSpeed2 = 1107, kBeltSpeed = 1108, kServiceFactor = 1109, kShaftLoad = 1110, kPrice = 1102,
                     kNumber = 1111;
inline constexpr int kRedLegend = 2200, kVioletLegend = 2210;
} // namespace control

const results::ResultsTableDescriptor& descriptor();
const results::ResultsDialogLayout& dialogLayout();
const platform::ui::ProgramDialogs& programDialogs();

using results::PricesEnabled;

// The program.
int run(const platform::ui::ProgramArguments& arguments);

} // namespace vbtable

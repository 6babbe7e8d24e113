// The control ids of the language export and import dialogs (CSprachExportDialog, CSprachImportDialog).
#pragma once

namespace host {

namespace sprach_dialog_control {
inline constexpr int kFolder = 1021; // the folder shown
inline constexpr int kFiles = 1022;  // the folder's files, several selectable
inline constexpr int kList = 1020;   // the collected list
inline constexpr int kExport = 1018; // "Exportieren"
inline constexpr int kImport = 1019; // "Importieren"
inline constexpr int kRemove = 1023; // "Entfernen"
} // namespace sprach_dialog_control

} // namespace host

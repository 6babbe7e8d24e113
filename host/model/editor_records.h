// The `Bedingung` and `Verzweigung` records as the editors read and write them whole.
#pragma once

#include "host/model/editor_checks.h"
#include "host/model/form_tables.h"

#include <utility>
#include <vector>

namespace host {

// Every record of the table in record order, with its number.
std::vector<std::pair<ObjNr, BedingungRecord>> readConditions(RecordStore& store, const FormTables& tables);
std::vector<std::pair<ObjNr, VerzweigungRecord>> readBranches(RecordStore& store, const FormTables& tables);

// Appends a record: its number, 0 when it could not be stored.
ObjNr appendCondition(RecordStore& store, const FormTables& tables, const BedingungRecord& record);
ObjNr appendBranch(RecordStore& store, const FormTables& tables, const VerzweigungRecord& record);

// Overwrites every field of record `nr`; false when one could not be written.
bool writeCondition(RecordStore& store, const FormTables& tables, ObjNr nr, const BedingungRecord& record);
bool writeBranch(RecordStore& store, const FormTables& tables, ObjNr nr, const VerzweigungRecord& record);

// The list lines: "%-6s%-3s%s" of `Var_1`, the operator and `Formel_1`; "%-5s und %s" of the two names.
std::string conditionLine(const BedingungRecord& record);
std::string branchLine(const VerzweigungRecord& record);

// The comparison texts by operator index 0..5.
inline constexpr const char* kConditionOperators[] = {">", ">=", "<", "<=", "=", "!="};

} // namespace host

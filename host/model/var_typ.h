// The kinds of a variable (`VarTyp`), as the formula text sets them when a variable is defined.
#pragma once

namespace host::var_typ {

inline constexpr int kUndefined = 0;  // inserted, not yet defined; taken as an input
inline constexpr int kInput = 1;      // empty formula
inline constexpr int kOutput = 2;     // computed by its formula
inline constexpr int kConstant = 3;   // a number, or '$' (a value from another form)
inline constexpr int kTable = 4;      // '#': filled from a table, a database or a program
inline constexpr int kTextInput = 5;  // '?'
inline constexpr int kList = 6;       // '&'
inline constexpr int kTextOutput = 7; // '@'

} // namespace host::var_typ

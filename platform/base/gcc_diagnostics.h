// Marks around a statement where g++ warns of a fault the code cannot have (a false positive of the compiler):
// the statement between them is compiled with that warning off. Other compilers see nothing of them.
#pragma once

#if defined(__GNUC__) && !defined(__clang__)
// g++ 12 takes the insert that libstdc++ makes at the front of a new string ("a" + s, s + std::move(t)) for a copy
// onto itself that overlaps (-Wrestrict), wherever that insert is inlined.
#define SUITE_STRING_PREFIX_BEGIN _Pragma("GCC diagnostic push") _Pragma("GCC diagnostic ignored \"-Wrestrict\"")
#define SUITE_STRING_PREFIX_END _Pragma("GCC diagnostic pop")
#else
#define SUITE_STRING_PREFIX_BEGIN
#define SUITE_STRING_PREFIX_END
#endif

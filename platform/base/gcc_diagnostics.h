// Marks that once kept g++ 12's false -Wrestrict off around a statement. The build now turns that warning off
// for g++ 12 (cmake/Suite.cmake), so the marks do nothing; new code needs none.
#pragma once

#define SUITE_STRING_PREFIX_BEGIN
#define SUITE_STRING_PREFIX_END

// Installing, scoping and the default of an installable interface.
#include "common/installable.h"

#include <gtest/gtest.h>

namespace common {
namespace {

// A small interface for the test, so the installable machinery is checked apart from any real
// sink.
struct Greeter {
    virtual ~Greeter() = default;
    virtual int id() const = 0;
};

struct Numbered : Greeter {
    explicit Numbered(int n) : n_(n) {}
    int id() const override { return n_; }
    int n_;
};

} // namespace

// The specialised default has id 0. installed<Greeter>() returns it whenever nothing is installed.
template <>
Greeter& defaultImplementation<Greeter>() {
    static Numbered fallback(0);
    return fallback;
}

namespace {

// Each ScopedInstall puts its object in place for its scope and puts back what was there before.
// Inner scopes therefore unwind 2, then 1, then the default.
TEST(Installable, ScopedInstallsNestAndRestoreTheDefault) {
    EXPECT_EQ(installed<Greeter>().id(), 0);
    Numbered one(1), two(2);
    {
        ScopedInstall<Greeter> outer(one);
        EXPECT_EQ(installed<Greeter>().id(), 1);
        {
            ScopedInstall<Greeter> inner(two);
            EXPECT_EQ(installed<Greeter>().id(), 2);
        }
        EXPECT_EQ(installed<Greeter>().id(), 1);
    }
    EXPECT_EQ(installed<Greeter>().id(), 0);
    // install returns the previous installation, nullptr when the default was in use.
    // install(nullptr) removes &two and returns it, so the default comes back.
    EXPECT_EQ(install<Greeter>(&two), nullptr) << "the default was in use";
    EXPECT_EQ(install<Greeter>(nullptr), &two);
    EXPECT_EQ(installed<Greeter>().id(), 0);
}

} // namespace
} // namespace common

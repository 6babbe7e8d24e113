// Installable interfaces: what a lower layer calls through an interface that a program (or a test) installs.
//
//     class ShaftFileLink { ... };                                   // the interface
//     template <> ShaftFileLink& common::defaultImplementation();    // declared beside it, defined in its .cpp
//
//     common::installed<ShaftFileLink>().FetchShaftFile(path);       // the installed one or the default
//     common::ScopedInstall<ShaftFileLink> link(fake);               // a test's fake for one scope
#pragma once

namespace common {

// The implementation in use while none is installed. Each interface specialises it (declared in its header,
// defined in its .cpp); a default that does nothing is the usual choice for a later subsystem's services.
template <typename Interface>
Interface& defaultImplementation();

namespace detail {
template <typename Interface>
inline Interface* installedImplementation = nullptr;
} // namespace detail

// The installed implementation, or the default.
template <typename Interface>
Interface& installed() {
    Interface* implementation = detail::installedImplementation<Interface>;
    return implementation ? *implementation : defaultImplementation<Interface>();
}

// Installs an implementation (the caller keeps it alive); nullptr restores the default. Returns the one
// installed before (nullptr when the default was in use).
template <typename Interface>
Interface* install(Interface* implementation) {
    Interface* previous = detail::installedImplementation<Interface>;
    detail::installedImplementation<Interface> = implementation;
    return previous;
}

// Installs an implementation for the lifetime of the object, then puts the previous one back.
template <typename Interface>
class [[nodiscard]] ScopedInstall {
public:
    explicit ScopedInstall(Interface& implementation) : previous_(install(&implementation)) {}
    ~ScopedInstall() { install(previous_); }
    ScopedInstall(const ScopedInstall&) = delete;
    ScopedInstall& operator=(const ScopedInstall&) = delete;

private:
    Interface* previous_;
};

} // namespace common

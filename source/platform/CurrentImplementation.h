#pragma once
// One replaceable implementation of an interface for the whole program, with
// a stand-in until one is installed: how the message boxes and the window
// messages stay testable without a display.

#include <utility>

template <class Interface, class StandIn>
class CurrentImplementation {
public:
    static Interface& Get() { return s_current ? *s_current : BuiltIn(); }
    // Makes `implementation` current (null: the stand-in) and returns the one
    // set before (null for the stand-in).
    static Interface* Set(Interface* implementation) { return std::exchange(s_current, implementation); }

private:
    static Interface& BuiltIn()
    {
        static StandIn standIn;
        return standIn;
    }

    inline static Interface* s_current = nullptr;
};

// Makes an implementation current through `setCurrent` for the lifetime of
// the scope; the caller keeps ownership.
template <class Interface, Interface* (*setCurrent)(Interface*)>
class ImplementationScope {
public:
    explicit ImplementationScope(Interface& implementation) : m_previous(setCurrent(&implementation)) {}
    ~ImplementationScope() { setCurrent(m_previous); }
    ImplementationScope(const ImplementationScope&) = delete;
    ImplementationScope& operator=(const ImplementationScope&) = delete;

private:
    Interface* m_previous;
};

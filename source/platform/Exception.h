#pragma once
// Exceptions raised by the platform routines. Callers show the message in the
// application's standard error box.

#include <exception>
#include <string>

class Exception : public std::exception {
public:
    explicit Exception(std::string message) : m_message(std::move(message)) {}
    const std::string& Message() const noexcept { return m_message; }
    const char* what() const noexcept override { return m_message.c_str(); }

private:
    std::string m_message;
};

// An index past the end of a text.
class ERangeError : public Exception {
public:
    ERangeError() : Exception("Range check error") {}
};

// A text that is not a number.
class EConvertError : public Exception {
public:
    using Exception::Exception;
};

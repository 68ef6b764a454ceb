#pragma once
// A field value as the data-access layer hands it around: NULL, a boolean, an
// integer, a floating-point number, a date (days since 30 December 1899, the
// fraction being the time of day) or an 8-bit text.

#include <cstdint>
#include <string>
#include <variant>

struct DateTimeValue {
    double days = 0.0;
    bool operator==(const DateTimeValue&) const = default;
};

class Variant {
public:
    Variant() = default;
    Variant(bool value) : m_value(value) {}
    Variant(int value) : m_value(static_cast<std::int64_t>(value)) {}
    Variant(std::int64_t value) : m_value(value) {}
    Variant(double value) : m_value(value) {}
    Variant(DateTimeValue value) : m_value(value) {}
    Variant(std::string value) : m_value(std::move(value)) {}
    Variant(const char* value) : m_value(std::string(value)) {}

    bool IsNull() const { return std::holds_alternative<std::monostate>(m_value); }
    bool IsBoolean() const { return std::holds_alternative<bool>(m_value); }
    bool IsInteger() const { return std::holds_alternative<std::int64_t>(m_value); }
    bool IsFloat() const { return std::holds_alternative<double>(m_value); }
    bool IsDateTime() const { return std::holds_alternative<DateTimeValue>(m_value); }
    bool IsText() const { return std::holds_alternative<std::string>(m_value); }

    bool Boolean() const { return std::get<bool>(m_value); }
    std::int64_t Integer() const { return std::get<std::int64_t>(m_value); }
    double Float() const { return std::get<double>(m_value); }
    DateTimeValue DateTime() const { return std::get<DateTimeValue>(m_value); }
    const std::string& Text() const { return std::get<std::string>(m_value); }

    bool operator==(const Variant&) const = default;

private:
    std::variant<std::monostate, bool, std::int64_t, double, DateTimeValue, std::string> m_value;
};

#pragma once
// Connection strings: properties written as name=value and joined by ";".
// A value that holds ";" or a quote, or begins or ends with a blank, is
// written in double quotes with each double quote inside doubled, so that
// a path can never change the other properties.

#include <optional>
#include <string>

// The value as it is to be written into a connection string: unchanged when
// it needs no quotes, otherwise quoted; an empty value is written "".
std::string ConnectionStringValue(const std::string& value);

// The value of a property (the name compared without regard to case), with
// its quotes removed; nothing when the string does not hold the property.
std::optional<std::string> ConnectionStringProperty(const std::string& connectionString, const std::string& name);

#include "platform/database/ConnectionString.h"

#include "platform/TextCompare.h"

#include <string_view>

namespace {

std::string_view TrimBlanks(std::string_view text)
{
    while (!text.empty() && text.front() == ' ')
        text.remove_prefix(1);
    while (!text.empty() && text.back() == ' ')
        text.remove_suffix(1);
    return text;
}

} // namespace

std::string ConnectionStringValue(const std::string& value)
{
    const bool needsQuotes = value.empty() || value.find_first_of(";\"'") != std::string::npos
        || value.front() == ' ' || value.back() == ' ';
    if (!needsQuotes)
        return value;
    std::string quoted = "\"";
    for (char c : value) {
        if (c == '"')
            quoted += '"';
        quoted += c;
    }
    return quoted + '"';
}

std::optional<std::string> ConnectionStringProperty(const std::string& connectionString, const std::string& name)
{
    std::size_t i = 0;
    const std::size_t end = connectionString.size();
    while (i < end) {
        const std::size_t equals = connectionString.find('=', i);
        if (equals == std::string::npos)
            return std::nullopt;
        const std::string_view key = TrimBlanks(std::string_view(connectionString).substr(i, equals - i));
        i = equals + 1;
        while (i < end && connectionString[i] == ' ')
            ++i;
        std::string value;
        if (i < end && (connectionString[i] == '"' || connectionString[i] == '\'')) {
            // Quoted: up to the closing quote; a doubled quote stands for one.
            const char quote = connectionString[i++];
            while (i < end) {
                if (connectionString[i] == quote) {
                    if (i + 1 < end && connectionString[i + 1] == quote) {
                        value += quote;
                        i += 2;
                        continue;
                    }
                    ++i;
                    break;
                }
                value += connectionString[i++];
            }
            const std::size_t semicolon = connectionString.find(';', i);
            i = semicolon == std::string::npos ? end : semicolon + 1;
        } else {
            const std::size_t semicolon = connectionString.find(';', i);
            const std::size_t stop = semicolon == std::string::npos ? end : semicolon;
            value = std::string(TrimBlanks(std::string_view(connectionString).substr(i, stop - i)));
            i = stop == end ? end : stop + 1;
        }
        if (SameText(key, name))
            return value;
    }
    return std::nullopt;
}

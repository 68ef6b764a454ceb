#include "platform/SysUtils.h"

#include "platform/CodePage.h"
#include "platform/Exception.h"
#include "platform/TextCompare.h"

#include <sys/stat.h>
#include <unistd.h>

#include <charconv>
#include <climits>
#include <filesystem>

std::string IntToStr(std::int64_t value)
{
    char buffer[24];
    auto result = std::to_chars(buffer, buffer + sizeof buffer, value);
    return std::string(buffer, result.ptr);
}

std::string IntToHex(std::int64_t value, int digits)
{
    std::uint64_t bits = value < 0 ? static_cast<std::uint32_t>(value) : static_cast<std::uint64_t>(value);
    char buffer[24];
    auto result = std::to_chars(buffer, buffer + sizeof buffer, bits, 16);
    std::string text(buffer, result.ptr);
    for (char& c : text)
        if (c >= 'a' && c <= 'f')
            c = static_cast<char>(c - 'a' + 'A');
    if (static_cast<int>(text.size()) < digits)
        text.insert(0, static_cast<std::size_t>(digits) - text.size(), '0');
    return text;
}

namespace {

int HexDigit(char c)
{
    if (c >= '0' && c <= '9') return c - '0';
    if (c >= 'a' && c <= 'f') return c - 'a' + 10;
    if (c >= 'A' && c <= 'F') return c - 'A' + 10;
    return -1;
}

[[noreturn]] void NotAnInteger(const std::string& text)
{
    throw EConvertError("'" + text + "' is not a valid integer value");
}

} // namespace

int StrToInt(const std::string& text)
{
    std::size_t i = 0;
    while (i < text.size() && text[i] == ' ')
        ++i;
    bool negative = false;
    if (i < text.size() && (text[i] == '+' || text[i] == '-')) {
        negative = text[i] == '-';
        ++i;
    }
    int base = 10;
    if (i < text.size() && text[i] == '$') {
        base = 16;
        ++i;
    } else if (i + 1 < text.size() && text[i] == '0' && (text[i + 1] == 'x' || text[i + 1] == 'X')) {
        base = 16;
        i += 2;
    }
    if (i == text.size())
        NotAnInteger(text);

    // Decimal values must fit a signed 32-bit number; hexadecimal ones may use
    // all 32 bits ($FFFFFFFF is -1).
    const std::uint64_t limit = base == 16 ? 0xFFFFFFFFull : (negative ? 0x80000000ull : 0x7FFFFFFFull);
    std::uint64_t value = 0;
    for (; i < text.size(); ++i) {
        int digit = base == 16 ? HexDigit(text[i]) : (text[i] >= '0' && text[i] <= '9' ? text[i] - '0' : -1);
        if (digit < 0)
            NotAnInteger(text);
        value = value * static_cast<unsigned>(base) + static_cast<unsigned>(digit);
        if (value > limit)
            NotAnInteger(text);
    }
    auto bits = static_cast<std::uint32_t>(value);
    if (negative)
        bits = 0u - bits;
    return static_cast<int>(bits);
}

bool FileExists(const std::string& fileName)
{
    struct stat info {};
    return !fileName.empty() && stat(NativeFileName(fileName).c_str(), &info) == 0 && S_ISREG(info.st_mode);
}

bool DirectoryExists(const std::string& directory)
{
    struct stat info {};
    return !directory.empty() && stat(NativeFileName(directory).c_str(), &info) == 0 && S_ISDIR(info.st_mode);
}

std::string FileNameAsSpelledIn(const std::string& folder, const std::string& name)
{
    const std::string place = folder.empty() ? std::string(".") : folder;
    if (FileExists(place + "/" + name))
        return name;
    // Of several spellings, the same one every time.
    std::string found;
    std::error_code error;
    for (std::filesystem::directory_iterator entry(NativeFileName(place), error), end; !error && entry != end;
         entry.increment(error)) {
        const std::string native = entry->path().filename().string();
        const std::string spelled = Utf8ToWindows1252(native);
        if (Windows1252ToUtf8(spelled) == native && SameText(spelled, name) && (found.empty() || spelled < found) &&
            entry->is_regular_file(error))
            found = spelled;
    }
    return found.empty() ? name : found;
}

std::string ExtractFileDir(const std::string& fileName)
{
    auto slash = fileName.rfind('/');
    if (slash == std::string::npos)
        return {};
    // The root keeps its separator.
    return slash == 0 ? std::string("/") : fileName.substr(0, slash);
}

std::string ExtractFileExt(const std::string& fileName)
{
    auto dot = fileName.rfind('.');
    auto slash = fileName.rfind('/');
    if (dot == std::string::npos || (slash != std::string::npos && dot < slash))
        return {};
    return fileName.substr(dot);
}

std::string ChangeFileExt(const std::string& fileName, const std::string& extension)
{
    return fileName.substr(0, fileName.size() - ExtractFileExt(fileName).size()) + extension;
}

std::string ExecutableDir()
{
    std::string path(PATH_MAX, '\0');
    ssize_t length = readlink("/proc/self/exe", path.data(), path.size());
    if (length <= 0)
        return ".";
    path.resize(static_cast<std::size_t>(length));
    return ExtractFileDir(Utf8ToWindows1252(path));
}

std::string NativeFileName(const std::string& fileName)
{
    return Windows1252ToUtf8(fileName);
}

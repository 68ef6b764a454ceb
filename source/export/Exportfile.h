#pragma once
// The writers of the sibling tools' configuration files, and what they share:
// each writer builds its whole file in memory as 8-bit text with CR LF line
// ends, then writes it in one piece, or writes nothing when no file is due.

#include "configuration/ConfigType.h"
#include "configuration/Conversions.h"
#include "platform/DateTime.h"

#include <algorithm>
#include <charconv>
#include <cstddef>
#include <cstdint>
#include <cstring>
#include <optional>
#include <string>
#include <string_view>

class BexorRcc;
class SignInfo;
class SignRcc;

// Ends every device line of the Vetra file.
inline constexpr char NotSpecifiedText[] = "Not Specified";

// The RS485 link, 0 to 3, of a device address: its top two bits.
std::uint8_t GetLinkNumber(std::uint8_t address);

// Parts of a line that are written straight into the text, without a text
// of their own: a number in decimal (a minus sign when negative, no leading
// zeros); the low 8 bits of a value as two upper-case hexadecimal digits
// followed by "H" (10 gives 0AH); a byte in upper-case hexadecimal without
// leading zeros (10 gives A, 0 gives 0), in eight binary digits and in three
// octal digits.
struct Decimal {
    std::int64_t value;
};
struct HexByte {
    std::int32_t value;
};
struct Hex {
    std::uint8_t value;
};
struct BinaryByte {
    std::uint8_t value;
};
struct OctalByte {
    std::uint8_t value;
};

// The text of an output file while it is built, in one buffer. The parts of
// each call are written straight into its room, which grows only when it
// runs out.
class ExportText {
public:
    // Room for that many bytes, so that a large file is not moved while it
    // grows.
    void Reserve(std::size_t bytes)
    {
        if (bytes > m_buffer.size())
            m_buffer.resize(bytes);
    }
    // Appends the parts, without a line end, for a line built piece by piece
    // or a last line that has none.
    template <typename... Parts>
    void Append(const Parts&... parts)
    {
        char* out = Room((MostBytes(parts) + ... + 0));
        ((out = Put(out, parts)), ...);
        m_size = static_cast<std::size_t>(out - m_buffer.data());
    }
    // Appends the parts, then CR LF; with no parts, an empty line.
    template <typename... Parts>
    void Line(const Parts&... parts)
    {
        Append(parts..., std::string_view("\r\n", 2));
    }

    std::string_view Text() const { return {m_buffer.data(), m_size}; }
    // The text; the builder starts again empty.
    std::string Take()
    {
        m_buffer.resize(m_size);
        std::string text = std::move(m_buffer);
        m_buffer.clear();
        m_size = 0;
        return text;
    }

private:
    static constexpr std::size_t kDecimalBytes = 20;
    static constexpr char kHexDigits[] = "0123456789ABCDEF";

    // Where the next `bytes` bytes go. Called for every part of a line, so
    // the common case, room enough, stays inline.
    char* Room(std::size_t bytes)
    {
        if (m_buffer.size() - m_size < bytes) [[unlikely]]
            Grow(bytes);
        return m_buffer.data() + m_size;
    }
    // At least `bytes` bytes more room, twice as much when that is more.
    void Grow(std::size_t bytes);

    // A string literal's length is known without a strlen; a buffer that may
    // hold a shorter text goes as a string_view.
    template <std::size_t N>
    static std::size_t MostBytes(const char (&)[N])
    {
        return N - 1;
    }
    template <std::size_t N>
    static std::size_t MostBytes(char (&)[N]) = delete;
    static std::size_t MostBytes(std::string_view text) { return text.size(); }
    static std::size_t MostBytes(Decimal) { return kDecimalBytes; }
    static std::size_t MostBytes(HexByte) { return 3; }
    static std::size_t MostBytes(Hex) { return 2; }
    static std::size_t MostBytes(BinaryByte) { return 8; }
    static std::size_t MostBytes(OctalByte) { return 3; }

    template <std::size_t N>
    static char* Put(char* out, const char (&text)[N])
    {
        return Put(out, std::string_view(text, N - 1));
    }
    static char* Put(char* out, std::string_view text)
    {
        if (!text.empty())
            std::memcpy(out, text.data(), text.size());
        return out + text.size();
    }
    static char* Put(char* out, Decimal number) { return std::to_chars(out, out + kDecimalBytes, number.value).ptr; }
    static char* Put(char* out, HexByte byte)
    {
        out[0] = kHexDigits[(byte.value >> 4) & 15];
        out[1] = kHexDigits[byte.value & 15];
        out[2] = 'H';
        return out + 3;
    }
    static char* Put(char* out, Hex byte)
    {
        if (byte.value >= 16)
            *out++ = kHexDigits[byte.value >> 4];
        *out++ = kHexDigits[byte.value & 15];
        return out;
    }
    static char* Put(char* out, BinaryByte byte)
    {
        for (int bit = 7; bit >= 0; --bit)
            *out++ = static_cast<char>('0' + (byte.value >> bit & 1));
        return out;
    }
    static char* Put(char* out, OctalByte byte) { return PutOctalByte(out, byte.value); }

    // Its first m_size bytes are the text; the rest is room.
    std::string m_buffer;
    std::size_t m_size = 0;
};

// The user's database as the headers name it: the file the tree was read
// from, which is its temporary copy, with the extension ".mdb".
std::string SourceDatabaseName(const std::string& sourceFile);

// Writes a built file. With no text nothing is opened, and an existing file
// keeps its content: the result is true. Otherwise the text replaces the
// target by the rules of ReplaceFile: links followed as the kernel follows
// them, only a regular file the user may write replaced, its owner, group,
// mode, ACL, attributes and hard links kept, and a failure leaving no partial
// file nor a damaged earlier one (ReplaceFile names the one exception, a disk
// that fails while a file is written in place). False when the file could not
// be written whole and put on the disk.
bool WriteExportFile(const std::string& fileName, const std::optional<std::string>& text);

// The kind of KAVE file, from the output file's extension.
enum class KaveFileKind : std::uint8_t { kav = 0, k2v = 1, ip = 2, bcf = 3 };

// The KAVE file for the first selected control office of the tree and the
// selected nodes below it, naming the database the tree was read from and the
// moment of the import; none when no control office is selected or the first
// selected one has no LCC. bexorVersion is 3, 4, 6 or 8, ipConfig 0 for RS485
// and 1 for IP. Only the containers' cursors of the tree change.
std::optional<std::string> KaveConfigurationText(BexorRcc& rcc, const std::string& sourceFile,
                                                 std::uint8_t bexorVersion, std::uint8_t ipConfig, KaveFileKind kind,
                                                 const DateTime& importedOn);
// Writes that text to exportFile, stamped with Now(); see WriteExportFile.
bool ExportKaveConfiguration(BexorRcc& rcc, const std::string& exportFile, const std::string& sourceFile,
                             std::uint8_t bexorVersion, std::uint8_t ipConfig, KaveFileKind kind);

// The files of the signalling-side tools, each for the selected devices below
// the selected LCCs and transponders of the first selected control office;
// none when no control office is selected or the first selected one has no
// LCC. ipConfig is 0 for RS485 and 1 for IP. sourceFile is the database the
// tree was read from (its temporary copy), or with text-file input the
// DEVICE.SIG file, beside mssFile. Only the containers' cursors of the tree
// change. Each writer writes its text to exportFile, stamped with Now(); see
// WriteExportFile.
std::optional<std::string> VetraConfigurationText(SignRcc& rcc, const SignInfo& signInfo,
                                                  const std::string& sourceFile, const std::string& mssFile,
                                                  std::uint8_t ipConfig, InputSource inputSource,
                                                  const DateTime& importedOn);
bool ExportVetraConfiguration(SignRcc& rcc, const SignInfo& signInfo, const std::string& exportFile,
                              const std::string& sourceFile, const std::string& mssFile, std::uint8_t ipConfig,
                              InputSource inputSource);

std::optional<std::string> NardelConfigurationText(SignRcc& rcc, const SignInfo& signInfo, std::uint8_t ipConfig);
bool ExportNardelConfiguration(SignRcc& rcc, const SignInfo& signInfo, const std::string& exportFile,
                               std::uint8_t ipConfig);

std::optional<std::string> NardelIpConfigurationText(SignRcc& rcc);
bool ExportNardelIpConfiguration(SignRcc& rcc, const std::string& exportFile);

std::optional<std::string> TQ40ConfigurationText(SignRcc& rcc, const SignInfo& signInfo,
                                                 const std::string& sourceFile, std::uint8_t ipConfig,
                                                 const DateTime& importedOn);
bool ExportTQ40Configuration(SignRcc& rcc, const SignInfo& signInfo, const std::string& exportFile,
                             const std::string& sourceFile, std::uint8_t ipConfig);
